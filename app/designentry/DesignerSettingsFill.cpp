#include "app/designentry/DesignerSettingsFill.h"

#include "app/library/TemplateRunSettings.h"

#include "designer/settings/DesignSettingsXml.h"
#include "designer/window/FrmDesign.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/reflection/ClassInfo.h"
#include "elements/xml/SettingsXml.h"

#include "foundation/log/FileLog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <exception>

void FillDesignerFromSettings(TFrmDesign& form, const QString& settings) {
    // The same reading, with the same defaults, as the run-time page's.
    const TTemplateRunSettings s = ReadTemplateRunSettings(settings, &form);
    form.XEdit1->setText(QString::number(s.RealWidth));
    form.XEdit2->setText(QString::number(s.RealHeight));
    form.XEdit3->setText(QString::number(s.PrintLeft));
    form.XEdit4->setText(QString::number(s.PrintTop));
    form.CB_ModelTypeList->setCurrentIndex(std::min(s.DocType, form.CB_ModelTypeList->count() - 1));
    form.FillSaveToFields();
    (s.RealType == 1 ? form.OffSetRd2 : form.OffSetRd1)->setChecked(true);
    form.BoUserPrintSetting = s.UserPrintLayout;
    form.PrintXCount = s.PrintXCount;
    form.PrintXWidth = s.PrintXWidth;
    form.PrintYCount = s.PrintYCount;
    form.PrintYWidth = s.PrintYWidth;
    form.ExprText = s.ExprText;
    form.SetExprEnabled(s.FormulasOn);
    for (std::size_t i = 0; i < MergeOptionKeys.size(); ++i)
        form.MergeOptionTexts[i] = GetXmlSetting(settings, QLatin1StringView(MergeOptionKeys[i]), &form);
    form.PrintPaperWidth = s.PrintPaperWidth;
    form.PrintPaperHeight = s.PrintPaperHeight;
}

int ApplyDesignerBindings(const QString& settings, QObject* owner) {
    IndexXmlSettings(settings, owner);
    const TElementList& list = DesignElementList();
    int bound = 0;
    for (int i = 0; i < list.Count(); ++i) {
        try {
            auto* element = dynamic_cast<IKIVOElment*>(list.Item(i));
            IKIVODesign* design = element ? element->GetDesign() : nullptr;
            auto* bind = design ? queryFace<IKIVODataBind>(design->GetObject()) : nullptr;
            if (!bind) continue;
            const QString id = element->GetID();
            auto get = [&](int n) {
                return GetXmlSettingIndexed(settings, DesignDataBindKey(id, DataBindKeySuffixes[n]), owner);
            };
            bool ok = false;
            const int kind = get(0).trimmed().toInt(&ok);
            bind->SetBindKind(ok ? kind : -1);
            bind->SetBindSource(get(1));
            bind->SetBindTable(get(2));
            bind->SetBindField(get(3));
            ++bound;
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("designer bindings"));
        }
    }
    return bound;
}
