/*
 * Composes the operator serial's text and builds the run-time choice behind it. BuildRunSettings
 * reads the bound dictionary category into a radio group; a click there runs ChooseItem, which
 * takes the entry's data by index and writes OperatorText's result into the control. The group's
 * titles, IDs and data texts must therefore stay in the same order and of the same length.
 */
#include "elements/kinds/serial/OpSerialDesigned.h"

#include "elements/base/PropertyLimits.h"
#include "elements/kinds/serial/OpSerial.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"

using namespace property_limits;

namespace {

using D = TOpSerialDesigned;

// The panel holding the group is this much taller than the group.
constexpr int kPanelMargin = 70;

}  // namespace

const TClassInfo& TOpSerialDesigned::StaticClassType() {
    static const TClassInfo info(
        "TOpSerialDesigned", "POpSerial", &TPEditDesigned::StaticClassType(),
        {
            Published<D, int>("MaxOpidLen", TypeInfoInteger(), &D::MaxOpidLen, &D::SetMaxOpidLen),
            Published<D, QString>("SerialName", TypeInfoString(), &D::SerialName, &D::SetSerialName),
        });
    return info;
}

TOpSerialDesigned::TOpSerialDesigned(TCustomOpSerial* control)
    : TPEditDesigned(control), op_(control), context_(std::make_unique<QObject>()) {}

TOpSerialDesigned::~TOpSerialDesigned() = default;

// Only the upper end is checked; 0 and negative widths are accepted and switch the padding off.
void TOpSerialDesigned::SetMaxOpidLen(int value) {
    if (Accepted(value <= MaxOpidLenLimit, op_->ClassName(), "MaxOpidLen", value)) maxOpidLen_ = value;
}

void TOpSerialDesigned::SetSerialName(const QString& name) {
    if (Accepted(FitsCaption(name), op_->ClassName(), "SerialName", name)) serialName_ = name;
}

QString TOpSerialDesigned::OperatorText(const QString& data) const {
    const QString id = CurrentUserPrintId;
    // With width 3, id "7" and data "AB" give "007AB"; a longer id such as "1234" is not cut and
    // gives "1234AB".
    return (maxOpidLen_ < 1 ? id : id.rightJustified(maxOpidLen_, u'0')) + data;
}

void TOpSerialDesigned::ChooseItem(const TOpRadioGroup& group, int index) {
    // An index of -1, no button chosen, leaves the text as it is.
    if (index < 0 || index >= group.DataList.size()) return;
    op_->setText(OperatorText(group.DataList.at(index)));
}

QString TOpSerialDesigned::BuildRunSettings(QWidget* parent) {
    // A name of blanks alone falls back to the help text; any other name is returned untrimmed.
    const QString caption = serialName_.trimmed().isEmpty() ? GetHelpText() : serialName_;
    if (!parent) return caption;
    int height = kPanelMargin;
    if (GetBindKind() == 1) {
        auto* group = new TOpRadioGroup(parent);
        QFont f = parent->font();
        f.setPointSize(10);
        group->setFont(f);
        QStringList titles;
        try {
            group->SetCaption(SerialStore().ReadDictionaryTitle(GetBindSource()));
            for (const TSerialDictEntry& entry : SerialStore().ReadDictionaryEntries(GetBindSource())) {
                titles << entry.Title;
                group->ItemIds.push_back(entry.Id);
                group->DataList << entry.Data;
            }
        } catch (const ESerialError& e) {
            WriteErrorLog(QStringLiteral("%1: %2").arg(caption, e.Message()));
            // A read can fail after some entries were added, so all three lists are emptied
            // together and the group shows no choices.
            group->ItemIds.clear();
            group->DataList.clear();
            titles.clear();
        }
        group->SetItems(titles);
        // Three entries make the group 110 high and the holder 180; none make it 20 and 90.
        group->setGeometry(10, 20, 120, static_cast<int>(titles.size()) * 30 + 20);
        // The lambda uses both this object and the group. Qt drops the connection when either the
        // group or context_ is destroyed, so it cannot run with one of them gone.
        QObject::connect(group, &TXRadioGroup::itemIndexChanged, context_.get(),
                         [this, group](int index) { ChooseItem(*group, index); });
        group->show();
        height += group->height();
    }
    if (QWidget* holder = parent->parentWidget()) holder->resize(holder->width(), height);
    return caption;
}
