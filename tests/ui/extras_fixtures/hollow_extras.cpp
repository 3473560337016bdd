// A plug-in that names the extras interface's id but whose object does not implement it: the
// program must refuse it rather than call into it.
#include <QObject>
#include <QtPlugin>

#include "ui/extras/extras_interface.h"

class HollowExtras : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLMARK_EXTRAS_IID)
};

#include "hollow_extras.moc"
