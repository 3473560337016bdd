#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The classic process-wide generator the stub cipher was first built on, reproduced exactly so
// that stubs enciphered elsewhere with the same generator decipher unchanged.
class ClassicRandom {
  public:
    // The next value, from 0 up to but not including 1.
    float next();
    // A negative argument reseeds from it and gives the first value; 0 gives the last value
    // again; a positive argument gives the next value.
    float valueFor(float argument);
    // Mixes a number into the seed.
    void randomize(double number);

  private:
    std::uint32_t state_ = 0x50000;
    float last_ = 0;
};

// A keyed XOR with the generator's byte stream, followed by a reversible 3-to-4 expansion into
// printable characters (codes 59-122). Texts are single-byte (Latin-1) strings.
class Cipher {
  public:
    // Stores the key and reseeds the generator from it.
    void KeyString(std::string_view key);
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& Text() const { return text_; }

    void DoXor();
    void Stretch();
    void Shrink();

  private:
    ClassicRandom random_;
    std::string text_;
};

// One press of Encrypt or Decrypt: a fresh cipher keyed and run over the text.
std::string Encipher(std::string_view text, std::string_view key);
std::string Decipher(std::string_view text, std::string_view key);

}  // namespace qm
