#include "records/excel/PdtRegistry.h"

#include "foundation/settings/CommonState.h"

#include <QDir>
#include <QFileInfo>

namespace {

void MakeKey(TIniFile& registry) {
    const QString key = QLatin1String(PdtRegistryKey);
    if (registry.SectionExists(key)) return;
    // An INI file keeps a section only with a line under it removed again: a value
    // written and deleted leaves the section header. A failure is logged by the INI
    // class and changes nothing else.
    QDir().mkpath(QFileInfo(registry.FileName()).absolutePath());
    static const QString probe = QStringLiteral("Created");
    if (registry.WriteString(key, probe, QString())) registry.DeleteKey(key, probe);
}

}  // namespace

TIniFile& PdtRegistry() {
    static TIniFile registry(UserRegistryPath());
    static const bool made = (MakeKey(registry), true);
    (void)made;
    return registry;
}
