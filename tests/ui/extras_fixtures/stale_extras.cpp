// A module built against an older version of the extras interface, as an earlier build of the
// program left it in its folder: the program must refuse it without calling it.
#include <QObject>
#include <QtPlugin>

// The interface as that version declared it: its results bare numbers.
class OldExtrasInterface {
  public:
    virtual ~OldExtrasInterface() = default;
    virtual int printPicture() = 0;
};
Q_DECLARE_INTERFACE(OldExtrasInterface, "org.quillmark.Extras/0.9")

class StaleExtras : public QObject, public OldExtrasInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quillmark.Extras/0.9")
    Q_INTERFACES(OldExtrasInterface)

  public:
    int printPicture() override { return 0; }
};

#include "stale_extras.moc"
