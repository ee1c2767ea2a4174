#include "app/designentry/TemplateDesignEntry.h"

#include "app/designentry/DesignerSettingsFill.h"
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/library/TemplateRowWriter.h"
#include "app/library/TemplateTreeItems.h"

#include "elements/base/ElementRegistry.h"
#include "elements/page/EditPanels.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"
#include "foundation/text/SqlText.h"

#include <QTreeWidget>

#include <exception>
#include <stdexcept>

namespace {

const QString kError = QStringLiteral("错误");

QString OpenFailureText(const std::exception& e) {
    return QStringLiteral("打开设计模版失败!\r\n请重新运行程序...\r\n错误明细:") + QString::fromUtf8(e.what());
}

// Without a settings row every key takes its default, read from a text without keys.
QString SettingsToRead(const QString& settings) { return settings.isEmpty() ? QStringLiteral("<Root/>") : settings; }

}  // namespace

TTemplateDesignEntry::TTemplateDesignEntry(TTemplateLibrary& library, TTemplateOpener& opener, QWidget* parent)
    : library_(library), opener_(opener), parent_(parent) {
    RunDesigner = [](TFrmDesign& form) { ExecModalDialog(form); };
}

void TTemplateDesignEntry::AToolBarButton6Click() {
    if (!IsAdminUser) {
        AppMessageBox(parent_, QStringLiteral("需要管理员权限,请使用管理员用户登陆"), QStringLiteral("无法操作"),
                      MB_ICONWARNING);
        return;
    }
    // Every element lookup goes to the designer's elements while it runs.
    DesignerModeFlag = true;
    std::unique_ptr<TFrmDesign> form;
    try {
        OpenDesigner(form);
    } catch (const std::exception& e) {
        AppMessageBox(parent_, OpenFailureText(e), kError, MB_OK);
    }
    try {
        DesignElementList().Clear();
        form.reset();
    } catch (const std::exception& e) {
        AppMessageBox(parent_, OpenFailureText(e), kError, MB_OK);
    }
    DesignerModeFlag = false;
    // The run-time page shows what the designer saved.
    if (ReopenTemplate) ReopenTemplate();
}

void TTemplateDesignEntry::OpenDesigner(std::unique_ptr<TFrmDesign>& form) {
    QTreeWidget* tree = library_.Tree();
    const TRPItem* record = tree ? TreeItemRecord(tree->currentItem()) : nullptr;
    if (!record || record->Kind != 2) {
        AppMessageBox(parent_, QStringLiteral("未选择模板"), kError, MB_ICONERROR);
        return;
    }
    const QString innerId = record->InnerID.trimmed();
    const QString title = record->Title;

    if (!OpenSqlText(TemplateStoreQuery.get(),
                     QStringLiteral("select ID, InnerID, RPData from PP_Items where InnerID = ?"),
                     {SqlSafeValue(innerId)}))
        throw std::runtime_error(DbLastError.trimmed().toStdString());
    if (TemplateStoreQuery->IsEmpty()) {
        AppMessageBox(parent_, QStringLiteral("读取模版数据失败!"), kError, MB_ICONERROR);
        return;
    }
    const QString pageXml =
        SafeBase64DecodeText(DecodeStoredText(TemplateStoreQuery->FieldByName(QStringLiteral("RPDATA")).AsString()));
    form = std::make_unique<TFrmDesign>(parent_);

    QString settings;
    try {
        if (!OpenSqlText(TemplateReadQuery.get(),
                         QStringLiteral("select  InnerID, CustomData from PP_CustomData where InnerID = ?"),
                         {SqlSafeValue(innerId)}))
            throw std::runtime_error(DbLastError.trimmed().toStdString());
        if (TemplateReadQuery->IsEmpty()) {
            AppMessageBox(parent_, QStringLiteral("读取设计模版数据不完整!"), kError, MB_ICONERROR);
        } else {
            settings = SafeBase64DecodeText(
                DecodeStoredText(TemplateReadQuery->FieldByName(QStringLiteral("CUSTOMDATA")).AsString()));
            form->SavedSettingsXml = settings;
        }
        FillDesignerFromSettings(*form, SettingsToRead(settings));
    } catch (const std::exception& e) {
        AppMessageBox(parent_, OpenFailureText(e), kError, MB_ICONERROR);
    }

    TEditPanels* page = form->OpenTemplate(pageXml);
    ApplyDesignerBindings(SettingsToRead(settings), form.get());
    form->SavedTemplateXml = pageXml;
    if (page) {
        page->SetTitle(title);
        page->SetDBID(innerId);
        page->SetLoaded(true);
    }
    form->OnSaveTemplate = [this](const QString& xml, const QString& id, bool keep) {
        return SaveTemplateXml(xml, id, keep);
    };
    form->OnSaveSettings = [this](const QString& text, const QString& id, bool flag) {
        return SaveTemplateSettings(text, id, flag);
    };
    form->UseSettingsFromControls();
    form->setWindowState(form->windowState() | Qt::WindowMaximized);
    form->setWindowTitle(form->windowTitle() + QStringLiteral("--") + title);
    if (RunDesigner) RunDesigner(*form);
}

TDesignSaveResult TTemplateDesignEntry::SaveTemplateXml(const QString& xml, const QString& pageId, bool keepAsCurrent) {
    const TWaitScope wait(QStringLiteral("请稍等! 正在存盘..."));
    QTreeWidget* tree = library_.Tree();
    if (!tree || !tree->currentItem()) return {false, QStringLiteral("未选择模板")};
    if (keepAsCurrent) opener_.CurrentTemplateXml = xml;
    try {
        if (WriteTemplateXml(SafeBase64EncodeText(xml), pageId)) return {};
    } catch (const std::exception& e) {
        return {false, QString::fromUtf8(e.what())};
    }
    return {false, QString()};
}

TDesignSaveResult TTemplateDesignEntry::SaveTemplateSettings(const QString& settings, const QString& pageId, bool) {
    const TWaitScope wait(QStringLiteral("请稍等! 正在存盘..."));
    try {
        if (WriteTemplateSettings(SafeBase64EncodeText(settings), pageId)) return {};
    } catch (const std::exception& e) {
        return {false, QString::fromUtf8(e.what())};
    }
    return {false, QString()};
}
