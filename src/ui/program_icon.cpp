// The program's icon from the resources drawn at build time (see program_icon.h).
#include "ui/program_icon.h"

#include <QString>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void RegisterIconResources() { Q_INIT_RESOURCE(ovalwright_icons); }

namespace ovw {

QIcon ProgramIcon() {
  RegisterIconResources();
  QIcon icon;
  for (int size : {16, 32, 48, 256}) icon.addFile(QStringLiteral(":/icons/ovalwright-%1.png").arg(size));
  return icon;
}

}  // namespace ovw
