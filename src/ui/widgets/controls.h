#pragma once

// The helpers most screens use together, each in a home of its own: twips and their conversion,
// window placement, the screens' font, accessible names, text colours, hover colours and the
// text of messages.
#include "ui/widgets/describe.h"
#include "ui/widgets/hover_colours.h"
#include "ui/widgets/message_text.h"
#include "ui/widgets/screen_font.h"
#include "ui/widgets/text_colour.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/window_placement.h"
