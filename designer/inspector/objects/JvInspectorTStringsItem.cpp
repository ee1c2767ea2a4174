/*
 * Shows and edits a TStrings value in one of two modes, which SetFlags keeps apart. With the edit
 * button the row displays a class name in brackets and Edit runs TSLEditorForm; in multi-line mode
 * GetDisplayValue and SetDisplayValue carry the whole text. Both ways write to the list itself and
 * then notify the data.
 */
#include "designer/inspector/objects/JvInspectorTStringsItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/objects/JvInspectorClassItem.h"
#include "designer/inspector/objects/TSLEditorForm.h"
#include "elements/reflection/Strings.h"
#include "foundation/messages/MessageBoxBackend.h"

TJvInspectorTStringsItem::TJvInspectorTStringsItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvCustomInspectorItem(parent, data) {
    RowSizing().SetMinHeight(irsItemHeight);
    SetFlags(Flags() | iifEditButton);
}

TStrings* TJvInspectorTStringsItem::List() const { return dynamic_cast<TStrings*>(InspectorObjectValue(Data())); }

void TJvInspectorTStringsItem::SetFlags(TInspectorItemFlags value) {
    // The bit that is newly set wins and clears the other; if both are new, the button wins. A
    // button row given iifMultiLine as well has multiLineOn true and buttonOn false, so it loses
    // its button.
    const TInspectorItemFlags old = Flags();
    const bool buttonOn = (value & iifEditButton) && !(old & iifEditButton);
    const bool multiLineOn = (value & iifMultiLine) && !(old & iifMultiLine);
    if (buttonOn)
        value &= ~iifMultiLine;
    else if (multiLineOn)
        value &= ~iifEditButton;
    TJvCustomInspectorItem::SetFlags(value);
    RowSizing().SetSizable(MultiLine());
    RowSizing().SetSizingFactor(MultiLine() ? irsValueHeight : irsNoReSize);
}

QString TJvInspectorTStringsItem::GetDisplayValue() const {
    TStrings* list = List();
    if (MultiLine()) return list ? list->Text() : QString();
    if (list) return QLatin1Char('(') + list->ClassName() + QLatin1Char(')');
    const TTypeInfo* type = Data() ? Data()->TypeInfo() : nullptr;
    return QLatin1Char('(') + (type ? type->Name() : QString()) + QLatin1Char(')');
}

void TJvInspectorTStringsItem::SetDisplayValue(const QString& value) {
    if (!MultiLine()) return;
    TStrings* list = List();
    if (!list) return;
    const QStringList lines = SplitTextLines(value);
    // Lines are compared rather than text, so "a\nb\n" against a list of a and b is no change and
    // sends no notification.
    if (lines == list->Lines()) return;  // the editor's text as it was shown
    list->SetLines(lines);
    Data()->NotifyValueChanged();
}

void TJvInspectorTStringsItem::Edit() {
    TStrings* list = List();
    if (!list) return;
    const QStringList original = list->Lines();
    TSLEditorForm form(Inspector());
    form.SetLines(original);
    bool copied = false;
    // Attached after SetLines, so that filling the form does not count as an edit. With AutoUpdate
    // each change in the memo reaches the list at once, and copied records that Cancel has
    // something to undo.
    if (AutoUpdate())
        form.OnContentsChanged = [this, list, &copied](TSLEditorForm* sender) {
            list->SetLines(sender->Lines());
            copied = true;
            Data()->NotifyValueChanged();
        };
    if (ExecModalDialog(form) == QDialog::Accepted) {
        list->SetLines(form.Lines());
        Data()->NotifyValueChanged();
    } else if (copied) {
        // Cancel takes back what the memo copied on the way.
        list->SetLines(original);
        Data()->NotifyValueChanged();
    }
    // The handler refers to copied, which is destroyed before form, so it is dropped while both
    // still exist.
    form.OnContentsChanged = nullptr;
    InvalidateItem();
}
