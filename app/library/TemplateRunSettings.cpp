#include "app/library/TemplateRunSettings.h"

#include "elements/base/ElementRegistry.h"
#include "elements/page/EditPanels.h"
#include "elements/xml/SettingsXml.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"
#include "foundation/text/SqlText.h"

#include <exception>

namespace {

int IntOf(const QString& text, int def) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : def;
}

double FloatOf(const QString& text, double def) {
    bool ok = false;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = t.toDouble(&ok);
    return ok ? value : def;
}

}  // namespace

TTemplateRunSettings ReadTemplateRunSettings(const QString& settings, QObject* owner) {
    auto get = [&](const char* key) { return GetXmlSetting(settings, QLatin1StringView(key), owner); };
    TTemplateRunSettings s;
    s.RealWidth = IntOf(get("REALWIDTH"), 1);
    s.RealHeight = IntOf(get("REALHEIGHT"), 1);
    s.PrintLeft = IntOf(get("PRINTLEFT"), 0);
    s.PrintTop = IntOf(get("PRINTTOP"), 0);
    s.RealType = IntOf(get("REALTYPE"), -1);
    s.DocType = IntOf(get("DOCTYPE"), -1);
    s.PrintPaperWidth = FloatOf(get("PrintPaperWidth"), s.RealWidth);
    s.PrintPaperHeight = FloatOf(get("PrintPaperHeight"), s.RealHeight);
    s.UserPrintLayout = IntOf(get("BoUserPrintSetting"), 0) != 0;
    s.PrintXCount = IntOf(get("PrintXCount"), 1);
    s.PrintXWidth = IntOf(get("PrintXWidth"), 10);
    s.PrintYCount = IntOf(get("PrintYCount"), 1);
    s.PrintYWidth = IntOf(get("PrintYWidth"), 10);
    s.ExprText = SafeBase64DecodeText(get("ExprStr"));
    s.FormulasOn = IntOf(get("BoExprStr"), -1) == 1;
    return s;
}

void ApplyRunSettingsToPage(const TTemplateRunSettings& s, TEditPanels& page) {
    page.RealWidth = s.RealWidth;
    page.RealHeight = s.RealHeight;
    page.PrintLeft = s.PrintLeft;
    page.PrintTop = s.PrintTop;
    page.RealType = s.RealType;
    page.DocType = s.DocType;
    page.PrintPaperWidth = s.PrintPaperWidth;
    page.SetPrintPaperHeight(s.PrintPaperHeight);
}

QString DataBindKey(const QString& elementId, const QString& suffix) {
    return QStringLiteral("KIVODataBind_") + elementId + suffix;
}

int ApplyElementBindings(const QString& settings, QObject* owner) {
    IndexXmlSettings(settings, owner);
    TElementList& list = RunElementList();
    int bound = 0;
    for (int i = 0; i < list.Count(); ++i) {
        try {
            QWidget* control = list.Item(i);
            IKIVOElment* element = queryFace<IKIVOElment>(control);
            if (!element) continue;
            IKIVODataBind* bind = queryFace<IKIVODataBind>(element->GetDesign());
            if (!bind) continue;
            const QString id = element->GetID();
            auto get = [&](const char* suffix) {
                return GetXmlSettingIndexed(settings, DataBindKey(id, QLatin1StringView(suffix)), owner);
            };
            bind->SetBindKind(IntOf(get("DataBindType"), -1));
            bind->SetBindSource(get("DataBindName"));
            bind->SetBindTable(get("DataBindTable"));
            bind->SetBindField(get("DataBindHelpName"));
            ++bound;
            const QString source = bind->GetBindSource().trimmed();
            if (bind->GetBindKind() != 0 || source.isEmpty()) continue;
            if (!OpenSqlText(BindDictDataQuery.get(),
                             QStringLiteral("select DictData from PP_DictDetail where trim(INNERID) = ?"),
                             {SqlSafeValue(source)}))
                continue;
            if (BindDictDataQuery->IsEmpty()) continue;
            const QString text = BindDictDataQuery->FieldByName(QStringLiteral("DICTDATA")).AsString();
            bind->SetBindValue(text);
            if (control) {
                control->setToolTip(text);
            }
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("template binding"));
        }
    }
    return bound;
}
