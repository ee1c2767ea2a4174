#include "foundation/AppPath.h"

#include "foundation/AppPaths.h"

namespace {

QString Folder(const char* name) { return ProgramPath(QLatin1String(name) + QLatin1Char('/')); }

}  // namespace

QString TAppPath::Path() const { return ProgramFolder() + QLatin1Char('/'); }
QString TAppPath::DBPath() const { return Folder("DB"); }
QString TAppPath::Add_ins() const { return Folder("Add-ins"); }
QString TAppPath::Config() const { return Folder("Config"); }
QString TAppPath::Core() const { return Folder("Core"); }
QString TAppPath::Report() const { return Folder("Report"); }
QString TAppPath::Res() const { return Folder("Res"); }
