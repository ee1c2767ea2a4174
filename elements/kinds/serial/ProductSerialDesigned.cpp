#include "elements/kinds/serial/ProductSerialDesigned.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/SerialRunSettings.h"
#include "elements/kinds/serial/store/SerialClock.h"
#include "foundation/log/FileLog.h"

#include <utility>
#include <vector>

using namespace property_limits;

namespace {

using D = TProductSerialDesigned;

const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

const TClassInfo& TProductSerialDesigned::StaticClassType() {
    static const TClassInfo info(
        "TProductSerialDesigned", "PProductSerial", &TPEditDesigned::StaticClassType(),
        {
            Published<D, QString>("ProductSerialSetting", TypeInfoString(), &D::ProductSerialSetting,
                                  &D::SetProductSerialSetting),
            Published<D, QString>("SerialName", TypeInfoString(), &D::SerialName, &D::SetSerialName),
            Published<D, bool>(
                "ReadOnly", TypeInfoBoolean(), [](const D& d) { return d.Serial()->ReadOnly(); },
                [](D& d, bool v) { d.Serial()->SetReadOnly(v); }),
        });
    return info;
}

TProductSerialDesigned::TProductSerialDesigned(TCustomProductSerial* control)
    : TPEditDesigned(control),
      serial_(control),
      engine_(block_, [control] { return control->GetID(); }),
      runDate_(SerialNow()) {}

TProductSerialDesigned::~TProductSerialDesigned() {
    // No virtual call here: the control is going away.
    if (!engine_.HasReservation()) return;
    QStringList counters;
    for (const auto& [index, value] : engine_.TakeReservation())
        counters << QStringLiteral("%1=%2").arg(SerialCounterName(index)).arg(value);
    WriteErrorLog(QStringLiteral("%1 为打印预留的流水号 %2 (%3) 没有打印, 不再使用")
                      .arg(serialName_, reservedText_, counters.join(QStringLiteral(", "))));
}

// ---- Properties ---------------------------------------------------------------------------

void TProductSerialDesigned::SetProductSerialSetting(const QString& text) {
    QString why;
    std::optional<TSerialSettingBlock> block = TSerialSettingBlock::FromSafeBase64(text, &why);
    block_ = block ? std::move(*block) : TSerialSettingBlock();
    blockDamage_ = block ? QString() : why;
    if (!blockDamage_.isEmpty())
        WriteErrorLog(QStringLiteral("%1 的流水号设置无效, 已忽略: %2").arg(serial_->ControlName(), blockDamage_));
}

void TProductSerialDesigned::SetSerialName(const QString& name) {
    if (Accepted(FitsCaption(name), serial_->ClassName(), "SerialName", name)) serialName_ = name;
}

bool TProductSerialDesigned::IsDesigning() const { return DesignElementList().IndexOf(serial_) >= 0; }

QString TProductSerialDesigned::DisplayName() { return serialName_.trimmed().isEmpty() ? GetHelpText() : serialName_; }

// ---- Segments ------------------------------------------------------------------------------

void TProductSerialDesigned::SetSegmentCount(int count) {
    if (!Accepted(block_.Resize(count), serial_->ClassName(), "SegmentCount", count)) return;
    blockDamage_.clear();
}

void TProductSerialDesigned::GetSegment(int index, TSerialSegment& segment) { segment = block_.Segment(index); }

void TProductSerialDesigned::SetSegment(const TSerialSegment& segment, int index) { block_.SetSegment(index, segment); }

QString TProductSerialDesigned::BuildValue() { return Rebuild(IsDesigning()); }

QString TProductSerialDesigned::Rebuild(bool designing) {
    const TSerialComposition composed = engine_.Compose(SerialNow(), runDate_, designing);
    buildErrors_ = composed.Errors;
    if (!composed.Ok())
        WriteErrorLog(
            QStringLiteral("%1 无法生成流水号: %2").arg(DisplayName(), buildErrors_.join(QStringLiteral("; "))));
    // An incomplete number is no number: nothing is shown that could be printed.
    const QString text = composed.Ok() ? composed.Text : QString();
    serial_->SetPrevText(serial_->text());
    {
        // The followers are told once, also when the number stayed the same.
        TNotifyEvent handler = std::exchange(serial_->OnChange, TNotifyEvent());
        serial_->setText(text);
        serial_->OnChange = std::move(handler);
    }
    serial_->DoOnValueChange();
    return text;
}

// ---- Run time ------------------------------------------------------------------------------

QString TProductSerialDesigned::BuildRunSettings(QWidget* parent) {
    runSettings_ = std::make_unique<TSerialRunSettings>(*this);
    runSettings_->Build(parent);
    return DisplayName();
}

void TProductSerialDesigned::NextValue() {
    if (engine_.HasReservation()) {
        // The steps of this page were drawn before it printed.
        engine_.TakeReservation();
        reservedText_.clear();
        Rebuild(false);
        return;
    }
    const QStringList failures = engine_.Advance();
    Rebuild(false);
    if (failures.isEmpty()) return;
    const QString message = DisplayName() + QStringLiteral(": ") + failures.join(QStringLiteral("; "));
    WriteErrorLog(message);
    throw ESerialError(message);
}

void TProductSerialDesigned::ReserveForPrint(const std::function<void(const QString&)>& fail, QString& lines,
                                             std::vector<int>& failed) {
    const QStringList failures = engine_.Reserve();
    if (!failures.isEmpty()) {
        for (const QString& reason : failures) fail(reason + QStringLiteral(", 未能预留号码, 不能打印"));
        DropReservation(QStringLiteral("预留未完成"));
        return;
    }
    if (!engine_.HasReservation()) return;
    reservedText_ = Rebuild(false);
    for (const QString& reason : buildErrors_) fail(reason);
    // Another seat may have taken the last numbers of the range meanwhile.
    if (!buildErrors_.isEmpty() || !engine_.CheckRanges(lines, failed))
        DropReservation(QStringLiteral("超出范围或无法生成"));
}

void TProductSerialDesigned::DropReservation(const QString& why) {
    if (!engine_.HasReservation()) return;
    QStringList counters;
    for (const auto& [index, value] : engine_.TakeReservation())
        counters << QStringLiteral("%1=%2").arg(SerialCounterName(index)).arg(value);
    WriteErrorLog(QStringLiteral("%1 为打印预留的流水号 %2 (%3) 没有打印 (%4), 不再使用")
                      .arg(DisplayName(), reservedText_, counters.join(QStringLiteral(", ")), why));
    reservedText_.clear();
}

bool TProductSerialDesigned::CheckPrintRange(QString& message) {
    QString lines;
    const QString name = DisplayName();
    const auto fail = [&](const QString& reason) { lines += kLineBreak + name + QStringLiteral(": ") + reason; };
    // A reservation still here belongs to a page that did not print.
    DropReservation(QStringLiteral("上一页未打印"));
    if (!blockDamage_.isEmpty()) {
        fail(QStringLiteral("流水号设置已损坏, 不能打印 (%1)").arg(blockDamage_));
    } else if (const QStringList pending = engine_.RetryPending(); !pending.isEmpty()) {
        for (const QString& reason : pending)
            fail(reason + QStringLiteral(", 上次打印的号码未能前进, 为免重号不能打印"));
    } else {
        Rebuild(false);
        for (const QString& reason : buildErrors_) fail(reason);
        if (buildErrors_.isEmpty()) {
            std::vector<int> failed;
            if (engine_.CheckRanges(lines, failed) && SerialStore().Shared()) ReserveForPrint(fail, lines, failed);
            if (runSettings_) runSettings_->MarkExhausted(failed);
        }
    }
    if (lines.isEmpty()) return true;
    message += lines + kLineBreak;
    return false;
}
