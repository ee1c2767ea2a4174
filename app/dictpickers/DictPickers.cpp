#include "app/dictpickers/DictPickers.h"

#include "app/dictpickers/DictPickRows.h"

#include "records/dictionaries/FrmDicts.h"
#include "records/forms/RecordFormParts.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/cells/PPersonCardCode.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/kinds/text/KivoEdit.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/InputStrFrm.h"
#include "foundation/lookup/OrvoSqlDbCombobox.h"
#include "foundation/messages/AppMessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <stdexcept>

namespace {

// The data binding of an element's design object; null when it has none.
IKIVODataBind* BindingOf(QObject* element) {
    IKIVOElment* face = queryFace<IKIVOElment>(element);
    return face ? queryFace<IKIVODataBind>(face->GetDesign()) : nullptr;
}

// The element a pick button belongs to: the sender when it is an element, else the
// nearest element among its parents.
QObject* ElementOfSender(QObject* sender) {
    for (QObject* o = sender; o; o = o->parent())
        if (queryFace<IKIVOElment>(o)) return o;
    return nullptr;
}

// The text of an element as the operator sees it.
QString ElementText(QObject* element) {
    if (auto* cells = dynamic_cast<TPCustomZipCodeEdit*>(element)) return cells->GetValueText();
    if (auto* edit = qobject_cast<QLineEdit*>(element)) return edit->text();
    return {};
}

// The elements that get a handler, and how each is given it.
struct TPickerInstall {
    bool (*Matches)(QWidget* element);
    void (*Install)(TDictPickers& pickers, QWidget* element);
};

const TPickerInstall kInstalls[] = {
    {[](QWidget* e) {
         return ElementClassName(e).compare(QLatin1String("TKIVOEdit"), Qt::CaseInsensitive) == 0 &&
                dynamic_cast<TOrvoSqlDbCombobox*>(e) != nullptr;
     },
     [](TDictPickers& p, QWidget* e) {
         dynamic_cast<TOrvoSqlDbCombobox*>(e)->OnBeforePopup = [&p](QObject* c) { p.BindDictionaryCombo(c); };
     }},
    {[](QWidget* e) {
         return dynamic_cast<TKIVOZipCodeEdit*>(e) != nullptr || dynamic_cast<TPersonCardCodeEdit*>(e) != nullptr;
     },
     [](TDictPickers& p, QWidget* e) {
         dynamic_cast<TPCustomZipCodeEdit*>(e)->SetOnBtnClick([&p](QObject* s) { p.ZipEditButtonClick(s); });
     }},
};

}  // namespace

const QString TDictPickers::kEditEntryPrompt = QStringLiteral("<b><font color=\"#0000FF\">点确定修改</font>");
const QString TDictPickers::kEditEntryCaption = QStringLiteral("点确定修改");

TDictPickers::TDictPickers(QWidget* owner, std::function<void()> openDictionaries)
    : QObject(owner), owner_(owner), openDictionaries_(std::move(openDictionaries)) {}

void TDictPickers::InstallOn(QWidget* element) {
    if (!element) return;
    for (const TPickerInstall& install : kInstalls)
        if (install.Matches(element)) install.Install(*this, element);
}

void TDictPickers::BindDictionaryCombo(QObject* control) {
    auto* box = dynamic_cast<TKIVOEdit*>(control);
    IKIVODataBind* bind = box ? BindingOf(box) : nullptr;
    if (!bind) return;
    switch (bind->GetBindKind()) {
    case kBindCategory: {
        QString error;
        if (!OpenDictPickList(DictItemQuery.get(), bind->GetBindSource(), &error))
            throw std::runtime_error(("dictionary entries: " + error).toStdString());  // the box logs it
        box->SetNameField(QStringLiteral("DictData"));
        box->SetCodeField(QStringLiteral("Title"));
        box->SetPopupWidth(350);
        box->OnDbGridShowColumns = [this](QObject* s, TOrvoGridColumn& c, int& w, QString& t) {
            DictBindDbGridShowColumns(s, c, w, t);
        };
        box->LoadFromDataSet(*DictItemQuery);
        box->OnSelectData = [this](QObject* s) { DictComboSelectData(s); };
        box->OnAddRecord = [this](TOrvoSqlDbCombobox* s, TCustomOrvoMemoryData& d) { DictComboAddRecord(s, d); };
        // The add-record handler is reached through the list's "新建" link.
        box->SetShowNewBtn(true);
        break;
    }
    case kBindOutsideData: box->SetDisablePopup(true); break;
    default: break;
    }
}

void TDictPickers::DictBindDbGridShowColumns(QObject* /*sender*/, TOrvoGridColumn& column, int& width,
                                             QString& caption) {
    DictPickColumnLook(column.FieldName, caption, width);
}

void TDictPickers::DictComboAddRecord(TOrvoSqlDbCombobox* /*sender*/, TCustomOrvoMemoryData& /*dataSet*/) {
    if (openDictionaries_) openDictionaries_();
}

void TDictPickers::ZipEditButtonClick(QObject* sender) {
    QObject* element = ElementOfSender(sender);
    IKIVODataBind* bind = element ? BindingOf(element) : nullptr;
    if (!bind) return;
    const QString source = bind->GetBindSource().trimmed();
    switch (bind->GetBindKind()) {
    case kBindCategory:
        // Only a picked entry is taken: closing the finder changes nothing.
        if (const auto picked = FindDictEntry(source, owner_)) bind->SetBindValue(picked->DictData);
        break;
    case kBindEntry: {
        if (source.isEmpty()) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(ElementText(element));
            AppMessageBox(owner_, QStringLiteral("数据已经拷贝到剪贴板"), QStringLiteral("提示"),
                          MB_ICONWARNING | MB_OK);
            break;
        }
        QString current, error;
        if (!ReadDictEntryData(source, current, &error)) {
            ShowFailureBox(QStringLiteral("读取字典数据"), error);
            break;
        }
        QString typed;
        if (!InputTextEx(kEditEntryPrompt, typed, current, kEditEntryCaption)) break;
        const QString data = typed.trimmed();
        if (!WriteDictEntryData(source, data, &error)) {
            ShowFailureBox(QStringLiteral("修改字典数据"), error);
            break;
        }
        bind->SetBindValue(data);
        break;
    }
    default: break;
    }
}
