#include "app/library/TemplateOpener.h"

#include "app/library/RecentTemplates.h"

#include "elements/base/ElementRegistry.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/page/TemplateLoader.h"
#include "elements/xml/TemplateXml.h"
#include "elements/xml/XmlDocument.h"

#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/text/SqlText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

const QString kError = QStringLiteral("错误");
const QString kOpenFailed = QStringLiteral("打开模版失败!");

void ErrorBox(const QString& text, const QString& caption) {
    AppMessageBox(nullptr, text, caption, MB_OK | MB_ICONERROR);
}

QString PageFailureText(const QString& reason) {
    return QStringLiteral(
               "打开模版失败!\r\n产生此问题的原因可能是:\r\n1  程序内部缓存已满， 请重新启动程序\r\n2  "
               "模板底图过大， 请缩小底图\r\n3  缺少操作系统内置的XML组件，请修复操作系统内置的XML组件\r\n<<<") +
           reason;
}

template <class F>
void Quietly(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("template opening"));
    }
}

}  // namespace

TTemplateOpener::TTemplateOpener(TTemplateRunControls controls, QObject* parent)
    : QObject(parent), c_(std::move(controls)) {
    if (c_.RunSettingsTab) {
        auto* layout = c_.RunSettingsTab->layout() ? qobject_cast<QVBoxLayout*>(c_.RunSettingsTab->layout())
                                                   : new QVBoxLayout(c_.RunSettingsTab);
        DocInfo = new QLabel(c_.RunSettingsTab);
        DocInfo->setObjectName(QStringLiteral("DocInfo"));
        NavigatorBar = new QWidget(c_.RunSettingsTab);
        NavigatorBar->setObjectName(QStringLiteral("NavigatorBar"));
        navigatorLayout_ = new QVBoxLayout(NavigatorBar);
        navigatorLayout_->setContentsMargins(0, 0, 0, 0);
        NavigatorBar->hide();
        if (layout) {
            layout->addWidget(DocInfo);
            layout->addWidget(NavigatorBar, 1);
            layout->addStretch();
        }
    }
}

TTemplateOpener::~TTemplateOpener() {
    CurrentPage = nullptr;
    PageList.Clear();
}

TEditPanels* TTemplateOpener::CreateTemplatePage(const QString& xml, bool asCurrent, QScrollArea* host,
                                                 int paperIndex) {
    if (xml.trimmed().isEmpty()) return nullptr;
    OpenXmlText(xml);  // text that is no XML is the caller's error to report
    if (!HasTemplatePageNode(xml)) return nullptr;
    QScrollArea* on = asCurrent ? c_.PageArea : host;
    if (!on) throw std::invalid_argument("no host for the template page");
    if (asCurrent && CurrentPage) {
        PageList.Delete(PageList.IndexOf(CurrentPage));
        CurrentPage = nullptr;
    }
    TEditPanels* page = PageList.Add(std::make_unique<TEditPanels>(on));
    if (asCurrent) CurrentPage = page;
    page->SetPaperIndex(paperIndex);
    if (page->DesignPanel()) page->DesignPanel()->SetActive(false);
    LoadTemplateIntoPage(*page, xml, [this](QWidget* element, const TXmlNode&) {
        if (ElementClassName(element).compare(QLatin1String("TKIVOEdit"), Qt::CaseInsensitive) == 0) {
            auto* edit = dynamic_cast<TPCostomEdit*>(element);
            IKIVOElment* face = queryFace<IKIVOElment>(element);
            IKIVODBStore* store = face ? queryFace<IKIVODBStore>(face->GetDesign()) : nullptr;
            if (edit && store && store->GetDbStoreFlag() > 0) edit->SetShowRightButton(true);
        }
        if (ElementMade) ElementMade(element);
    });
    return page;
}

void TTemplateOpener::OpenTemplate(int kind, const QString& innerId, const QString& title) {
    OffsetsEdited = false;
    if (c_.Memo) c_.Memo->clear();
    if (CloseBoundData) Quietly(CloseBoundData);
    if (NavigatorBar) NavigatorBar->hide();
    if (c_.RunTabs) {
        if (GetConfigIni().ReadInteger(QStringLiteral("Help"), QStringLiteral("HelpList"), -1) == 1) c_.RunTabs->show();
        if (c_.RunSettingsTab) c_.RunTabs->setTabVisible(c_.RunTabs->indexOf(c_.RunSettingsTab), false);
        c_.RunTabs->setCurrentIndex(0);
    }
    TCommFun::ShowWait(QStringLiteral("加载模板..."));
    if ((kind & 0xFF) == 2) {
        if (CurrentPage) {
            PageList.Clear();
            CurrentPage = nullptr;
        }
        Quietly([&] { CountTemplateOpening(innerId); });
        if (ReadPage(innerId, title)) ReadSettings(innerId);
    }
    TCommFun::HideWait();
    for (QWidget* w : c_.HiddenAfterOpen)
        if (w) w->hide();
    Quietly([&] {
        if (c_.DbPanel) c_.DbPanel->setFixedHeight(1);
        if (OpenBoundData) OpenBoundData();
        if (HasBoundElement() && c_.DbPanel) {
            if (c_.RunPanel) c_.RunPanel->hide();
            c_.DbPanel->setFixedHeight(192);
            c_.DbPanel->show();
            if (c_.RunPanel) c_.RunPanel->show();
        }
    });
    TElementList& list = RunElementList();
    for (int i = 0; i < list.Count(); ++i) {
        QWidget* control = list.Item(i);
        if (!control) break;
        IKIVOElment* element = queryFace<IKIVOElment>(control);
        if (IKIVOSerialDesign* serial = element ? queryFace<IKIVOSerialDesign>(element->GetDesign()) : nullptr)
            Quietly([&] { serial->BuildValue(); });
    }
}

// False when the template may not be opened at all (another program's, too large, or
// unreadable): nothing of it is then taken, and its settings are not read either.
bool TTemplateOpener::ReadPage(const QString& innerId, const QString& title) {
    try {
        if (!OpenSqlText(TemplateStoreQuery.get(),
                         QStringLiteral("select ID, InnerID, RPData, ITEMTYPE, APPID from PP_Items where InnerID = ?"),
                         {SqlSafeValue(innerId)}))
            throw std::runtime_error(DbLastError.trimmed().toStdString());
        if (TemplateStoreQuery->IsEmpty()) {
            ErrorBox(QStringLiteral("读取模版数据失败,模板不存在!"), kError);
            return true;
        }
        const auto appField = TemplateStoreQuery->FieldByName(QStringLiteral("APPID"));
        if (appField.IsNull() || appField.AsInteger() != AppId) {
            ErrorBox(QStringLiteral("读取模版数据失败,此模板不属于本程序!"), kError);
            return false;
        }
        const QString stored = TemplateStoreQuery->FieldByName(QStringLiteral("RPDATA")).AsString();
        if (stored.size() > MaxTemplateTextLength) {
            ErrorBox(PageFailureText(QStringLiteral("模板数据过大(%1K)，能够读取最大的模板: 8M = 8388608 字节")
                                         .arg(stored.size() / 1024)),
                     QStringLiteral("打开模版失败!>>>"));
            return false;
        }
        CurrentTemplateXml = SafeBase64DecodeText(DecodeStoredText(stored));
        if (CurrentTemplateXml.trimmed().isEmpty() && !stored.trimmed().isEmpty())
            throw std::runtime_error("模板数据无法解码");
        CurrentPage = CreateTemplatePage(CurrentTemplateXml, true, nullptr, 0);
        if (CurrentPage) {
            CurrentPage->SetTitle(title);
            CurrentPage->SetDBID(innerId);
            CurrentPage->ForceRepaint();
            CurrentPage->SetLoaded(true);
        }
    } catch (const std::exception& e) {
        ErrorBox(PageFailureText(QString::fromUtf8(e.what())), QStringLiteral("打开模版失败!>>>"));
    }
    return true;
}

void TTemplateOpener::ReadSettings(const QString& innerId) {
    try {
        if (!OpenSqlText(TemplateReadQuery.get(),
                         QStringLiteral("select  InnerID, CustomData from PP_CustomData where InnerID = ?"),
                         {SqlSafeValue(innerId)}))
            throw std::runtime_error(DbLastError.trimmed().toStdString());
        if (TemplateReadQuery->IsEmpty()) {
            ErrorBox(QStringLiteral("读取模版数据不完整!"), kError);
            return;
        }
        CurrentTemplateSettings = SafeBase64DecodeText(
            DecodeStoredText(TemplateReadQuery->FieldByName(QStringLiteral("CUSTOMDATA")).AsString()));
        const TTemplateRunSettings s = ReadTemplateRunSettings(CurrentTemplateSettings, this);
        if (CurrentPage) {
            ApplyRunSettingsToPage(s, *CurrentPage);
            if (TMylinkEx* link = CurrentPage->PaperFeedLink())
                link->setText(QString::asprintf("打印走纸宽:[%f] 高:[%f]", s.PrintPaperWidth, s.PrintPaperHeight));
            if (TMylinkEx* link = CurrentPage->PrintRangeLink())
                link->setText(QStringLiteral("模板打印范围宽:[%1] 高:[%2]").arg(s.RealWidth).arg(s.RealHeight));
            if (TMylinkEx* link = CurrentPage->DefaultPrinterLink()) {
                link->setText(QStringLiteral("设置模板默认打印机"));
                link->show();
            }
            Settings = s;

            if (c_.MillimetreUnit && c_.PixelUnit)
                (s.RealType == 1 ? c_.MillimetreUnit : c_.PixelUnit)->setChecked(true);
            for (QLineEdit* edit : {c_.OffsetX, c_.OffsetY}) {
                if (!edit) continue;
                const QSignalBlocker hold(edit);
                edit->setText(QString::number(edit == c_.OffsetX ? s.PrintLeft : s.PrintTop));
            }
            const QString unit = s.RealType == 0   ? QStringLiteral("像素")
                                 : s.RealType == 1 ? QStringLiteral("毫米")
                                                   : QString();
            if (!unit.isNull())
                for (QLabel* label : {c_.UnitLabelX, c_.UnitLabelY})
                    if (label) label->setText(unit);
            if (DocInfo)
                DocInfo->setText(
                    QStringLiteral("模板真实宽度 %1[毫米]   高度%2[毫米]").arg(s.RealWidth).arg(s.RealHeight));
            CurrentPage->FitToBackground();
        } else {
            Settings.UserPrintLayout = s.UserPrintLayout;
            Settings.PrintXCount = s.PrintXCount;
            Settings.PrintXWidth = s.PrintXWidth;
            Settings.PrintYCount = s.PrintYCount;
            Settings.PrintYWidth = s.PrintYWidth;
            Settings.ExprText = s.ExprText;
            Settings.FormulasOn = s.FormulasOn;
        }
        ApplyElementBindings(CurrentTemplateSettings, this);
        FillRunSettingPanels();
        if (Settings.FormulasOn && InstallFormulaHandlers) Quietly(InstallFormulaHandlers);
    } catch (const std::exception& e) {
        ErrorBox(QStringLiteral("打开模版失败!\r\n产生此问题的原因可能是底图过大\r\n") + QString::fromUtf8(e.what()),
                 kOpenFailed);
    }
}

void TTemplateOpener::ClearRunSettingPanels() {
    for (QWidget* box : RunSettingBoxes) delete box->parentWidget();
    RunSettingBoxes.clear();
}

void TTemplateOpener::FillRunSettingPanels() {
    ClearRunSettingPanels();
    TElementList& list = RunElementList();
    for (int i = 0; i < list.Count(); ++i) {
        Quietly([&] {
            QWidget* control = list.Item(i);
            IKIVOElment* element = queryFace<IKIVOElment>(control);
            IKivoSerialRunSetting* run = element ? queryFace<IKivoSerialRunSetting>(element->GetDesign()) : nullptr;
            if (!run || !NavigatorBar) return;
            if (c_.RunTabs) {
                c_.RunTabs->show();
                if (c_.RunSettingsTab) c_.RunTabs->setTabVisible(c_.RunTabs->indexOf(c_.RunSettingsTab), true);
                c_.RunTabs->setCurrentIndex(0);
                const int width =
                    GetConfigIni().ReadInteger(QStringLiteral("UI"), QStringLiteral("RunSerialWidth"), 200);
                c_.RunTabs->setFixedWidth(width);
                GetConfigIni().WriteInteger(QStringLiteral("UI"), QStringLiteral("RunSerialWidth"),
                                            c_.RunTabs->width());
            }
            NavigatorBar->show();
            auto* panel = new QGroupBox(NavigatorBar);
            panel->setMinimumHeight(260);
            auto* layout = new QVBoxLayout(panel);
            auto* box = new TXScrollBox(panel);
            layout->addWidget(box);
            navigatorLayout_->addWidget(panel);
            RunSettingBoxes.push_back(box);
            auto* content = new QWidget;
            box->setWidget(content);
            box->setWidgetResizable(true);
            panel->setTitle(run->BuildRunSettings(content));
        });
    }
}
