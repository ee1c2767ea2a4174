#include "elements/kinds/serial/SerialRunSettings.h"

#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/SerialRangeDialog.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/serial/store/SerialClock.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/controls/standard/XWin32.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QFont SizedFont(const QWidget* parent, int points) {
    QFont f = parent->font();
    f.setPointSize(points);
    return f;
}

TXLabel* NewLabel(QWidget* parent, int top, int width, int points, const QString& caption) {
    auto* label = new TXLabel(parent);
    label->setFont(SizedFont(parent, points));
    label->SetCaption(caption);
    label->setGeometry(10, top, width, label->fontMetrics().height() + 4);
    label->show();
    return label;
}

TSerialValueKey IntegerKey(const TProductSerialDesigned& design, const TSerialSegment& s) {
    TSerialValueKey key{design.Serial()->GetID(), s.LastValueStoreNo(), std::nullopt};
    if (s.OnlyCurrentOperator()) key.OperatorId = CurrentUserId;
    return key;
}

}  // namespace

TSerialRunSettings::TSerialRunSettings(TProductSerialDesigned& design)
    : design_(design), context_(std::make_unique<QObject>()) {}

TSerialRunSettings::~TSerialRunSettings() = default;

// ---- Building ------------------------------------------------------------------------------

void TSerialRunSettings::Build(QWidget* parent) {
    if (!parent) return;
    const TSerialSettingBlock& block = design_.Block();
    int y = 10;
    for (int i = 0; i < block.Count(); ++i) {
        const TSerialSegment s = block.Segment(i);
        if (IsSerialDateKind(s.Kind()) && s.ManualDate()) {
            auto* calendar = new TXMonthCalendar(parent);
            SetControlTag(calendar, i);
            calendar->setFont(SizedFont(parent, 10));
            calendar->setGeometry(5, y + 10, 287, 153);
            calendar->setSelectedDate(design_.RunDate().date());
            QObject::connect(calendar, &QCalendarWidget::clicked, context_.get(),
                             [this](const QDate& day) { ChooseDate(day); });
            calendar->show();
            y += calendar->height() + 5;
        } else if (s.Kind() == sskDictionary) {
            TXLabel* note =
                NewLabel(parent, y + 10, 280, 9, QStringLiteral("数据字典中的数据，必须符合条码的取值范围"));
            QPalette p = note->palette();
            p.setColor(QPalette::WindowText, QColor(0x54, 0x87, 0xE7));  // $E78754
            note->setPalette(p);
            y += note->height();
            QList<TSerialDictEntry> entries;
            try {
                entries = SerialStore().ReadDictionaryEntries(s.DictDirId());
            } catch (const ESerialError& e) {
                WriteErrorLog(QStringLiteral("%1: %2").arg(design_.DisplayName(), e.Message()));
            }
            auto* group = new TXRadioGroup(parent);
            SetControlTag(group, i);
            group->setFont(SizedFont(parent, 10));
            group->SetCaption(s.SegmentName() + kLineBreak);
            QStringList titles;
            std::vector<qint64> ids;
            for (const TSerialDictEntry& entry : entries) {
                titles << entry.Title;
                ids.push_back(entry.Id);
            }
            group->SetItems(titles);
            group->setGeometry(10, y + 10, 260, static_cast<int>(entries.size()) * 30);
            group->show();
            y += group->height();
            QObject::connect(group, &TXRadioGroup::itemIndexChanged, context_.get(), [this, i, ids](int index) {
                if (index >= 0 && index < static_cast<int>(ids.size())) ChooseEntry(i, ids[size_t(index)], true);
            });
            const QSignalBlocker quiet(group);
            if (ids.size() == 1 && ids.front() >= std::numeric_limits<std::int32_t>::min() &&
                ids.front() <= std::numeric_limits<std::int32_t>::max()) {
                group->SetItemIndex(0);
                TSerialSegment chosen = s;
                chosen.SetRunValue(static_cast<std::int32_t>(ids.front()));
                design_.SetSegment(chosen, i);
            } else if (const auto at = std::find(ids.begin(), ids.end(), qint64{s.RunValue()}); at != ids.end()) {
                group->SetItemIndex(static_cast<int>(at - ids.begin()));
            }
        } else if (s.Kind() == sskInteger) {
            const QString caption =
                s.SegmentName() + (s.OnlyCurrentOperator() ? QStringLiteral("(只对当前操作员)") : QString());
            TXLabel* label = NewLabel(parent, y + 10, 160, 10, caption);
            y += label->height();
            auto* spin = new QSpinBox(parent);
            SetControlTag(spin, i);
            spin->setFont(SizedFont(parent, 10));
            if (s.MinValue() < s.MaxValue())
                spin->setRange(s.MinValue(), s.MaxValue());
            else  // equal bounds, as a spin edit reads them, set no limit
                spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            // One change per committed value, not one per keystroke.
            spin->setKeyboardTracking(false);
            spin->setGeometry(10, y + 10, 120, spin->sizeHint().height());
            int value = s.RunValue();
            try {
                if (const std::optional<qint64> last = SerialStore().ReadLastInteger(IntegerKey(design_, s)))
                    value = static_cast<int>(std::clamp<qint64>(*last, spin->minimum(), spin->maximum()));
            } catch (const ESerialError& e) {
                WriteErrorLog(QStringLiteral("%1: %2").arg(design_.DisplayName(), e.Message()));
            }
            {
                const QSignalBlocker quiet(spin);
                spin->setValue(value);
            }
            if (spin->value() != s.RunValue()) {
                TSerialSegment loaded = s;
                loaded.SetRunValue(spin->value());
                design_.SetSegment(loaded, i);
            }
            QObject::connect(spin, &QSpinBox::valueChanged, context_.get(), [this, i](int v) { ChangeInteger(i, v); });
            spin->show();
            y += spin->height() + 10;
        } else if (s.Kind() == sskCounter) {
            auto* button = new TXButton(parent);
            SetControlTag(button, i);
            button->setFont(SizedFont(parent, 9));
            button->setText(QStringLiteral("重设计数器[") + s.SegmentName() + QStringLiteral("]"));
            button->setGeometry(10, y + 10, 150, 30);
            QObject::connect(button, &QPushButton::clicked, context_.get(), [this, i] { ResetCounter(i); });
            button->show();
            resetButtons_ << button;
            y += 40;
        }
    }
    if (QWidget* holder = parent->parentWidget()) holder->resize(holder->width(), y + 50);
    design_.Rebuild(false);
}

QList<QPushButton*> TSerialRunSettings::ResetButtons() const {
    QList<QPushButton*> buttons;
    for (const QPointer<QPushButton>& b : resetButtons_)
        if (b) buttons << b.data();
    return buttons;
}

void TSerialRunSettings::MarkExhausted(const std::vector<int>& segments) {
    for (QPushButton* button : ResetButtons()) {
        const bool out = std::find(segments.begin(), segments.end(), ControlTag(button)) != segments.end();
        button->setProperty("RangeExhausted", out);
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText,
                   out ? QColor(Qt::red) : QApplication::palette(button).color(QPalette::ButtonText));
        button->setPalette(p);
    }
}

// ---- Choices -------------------------------------------------------------------------------

void TSerialRunSettings::ChooseDate(const QDate& day) {
    if (!day.isValid()) return;
    design_.SetRunDate(QDateTime(day, SerialNow().time()));
    design_.Rebuild(false);
}

void TSerialRunSettings::ChooseEntry(int segment, qint64 entryId, bool byUser) {
    TSerialSegment s = design_.Block().Segment(segment);
    if (entryId < std::numeric_limits<std::int32_t>::min() || entryId > std::numeric_limits<std::int32_t>::max()) {
        ShowErrorBox(QStringLiteral("字典项编号 %1 超出流水号能保存的范围").arg(entryId));
        return;
    }
    const bool changed = s.RunValue() != entryId;
    s.SetRunValue(static_cast<std::int32_t>(entryId));
    design_.SetSegment(s, segment);
    try {
        if (byUser && changed) design_.Engine().ChangeCounter(s.ChangeCounter());
    } catch (const ESerialError& e) {
        ShowErrorBox(e.Message());
    }
    design_.Rebuild(false);
}

void TSerialRunSettings::ChangeInteger(int segment, int value) {
    TSerialSegment s = design_.Block().Segment(segment);
    const bool changed = s.RunValue() != value;
    s.SetRunValue(value);
    design_.SetSegment(s, segment);
    try {
        SerialStore().StoreLastInteger(IntegerKey(design_, s), value);
    } catch (const ESerialError& e) {
        // The number is right; only next time's proposal is lost.
        WriteErrorLog(QStringLiteral("%1: %2").arg(design_.DisplayName(), e.Message()));
    }
    try {
        if (changed) design_.Engine().ChangeCounter(s.ChangeCounter());
    } catch (const ESerialError& e) {
        ShowErrorBox(e.Message());
    }
    design_.Rebuild(false);
}

// ---- Counter reset ---------------------------------------------------------------------------

void TSerialRunSettings::ResetCounter(int segment) {
    try {
        if (design_.Block().Segment(segment).TicketMode())
            ResetTicketCounter(segment);
        else
            ResetPlainCounter(segment);
    } catch (const ESerialError& e) {
        ShowErrorBox(e.Message());
    }
    design_.Rebuild(false);
}

void TSerialRunSettings::ResetTicketCounter(int segment) {
    const TSerialSegment s = design_.Block().Segment(segment);
    const qint64 current = SerialStore().ReadCounter(s.CounterIndex());
    const QString text =
        s.SegmentName() + kLineBreak + QStringLiteral("当前票据号: ") + kLineBreak + QString::number(current);
    if (AppMessageBox(nullptr, text, QStringLiteral("重置票据号?"), MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2) !=
        IDYES)
        return;
    TPProductSerialFrm form;
    form.SetMaxDigits(s.DisplayLength());
    form.BookSize = s.MaxValue();
    ExecModalDialog(form);
    if (!form.RangeAccepted()) {
        ShowErrorBox(QStringLiteral("请输入有效的票据号"));
        return;
    }
    const TSerialTicketBook book{*form.StartNumber(), *form.EndNumber()};
    // The book first: a counter left at its old value is then outside the new book,
    // which the range check refuses, instead of running on in a book not stored.
    SerialStore().StoreTicketBook(design_.Serial()->GetID(), segment, book);
    SerialStore().RestartCounter(s.CounterIndex(), book.First);
}

void TSerialRunSettings::ResetPlainCounter(int segment) {
    const TSerialSegment s = design_.Block().Segment(segment);
    const qint64 current = SerialStore().ReadCounter(s.CounterIndex());
    const QString text =
        s.SegmentName() + kLineBreak + QStringLiteral("当前计数器的值: ") + kLineBreak + QString::number(current);
    if (AppMessageBox(nullptr, text, QStringLiteral("重置流水号?"), MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2) !=
        IDYES)
        return;
    const TInputBoxResult answer = MessageBoxBackend().InputBox(
        nullptr,
        QStringLiteral("范围") + QString::number(s.MinValue()) + QStringLiteral("-") + QString::number(s.MaxValue()),
        QStringLiteral("请输入计数器的新值"), QString());
    if (!answer.Ok) return;
    bool ok = false;
    const qint64 value = answer.Text.trimmed().toLongLong(&ok);
    const bool anyValue = s.MinValue() == 0 && s.MaxValue() == 0;
    if (!ok || (!anyValue && (value < s.MinValue() || value > s.MaxValue()))) {
        ShowErrorBox(QStringLiteral("请输入有效的计数器新值"));
        return;
    }
    SerialStore().RestartCounter(s.CounterIndex(), value);
}
