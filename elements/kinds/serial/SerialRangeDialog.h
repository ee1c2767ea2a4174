#pragma once
// The number range form of a ticket-mode counter ("设置编号范围"): a start and an end
// number. Typing a start proposes the end of a full book, start + BookSize - 1 (0 when
// that is below 1). "确定" takes the range only when both are numbers, the end is not
// below the start and not beyond the proposed end; otherwise it says why and puts the
// focus back on the end number.
#include "foundation/controls/standard/XStandard.h"

#include <QDialog>

#include <optional>

class TPProductSerialFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPProductSerialFrm(QWidget* parent = nullptr);

    // Tickets per book.
    qint64 BookSize = 0;
    // Both edits take at most that many digits; no limit for 0 or less.
    void SetMaxDigits(int digits);

    // The numbers as typed; nothing for a text that is no number.
    std::optional<qint64> StartNumber() const;
    std::optional<qint64> EndNumber() const;
    // True once "确定" took a sound range.
    bool RangeAccepted() const { return accepted_; }

    // The end of a full book from start.
    static qint64 ProposedEnd(qint64 start, qint64 bookSize);

    // The handlers.
    void StartChanged();
    void OkClicked();

    TXLabel* Label1;
    TXEdit* XEdit1;
    TXLabel* Label2;
    TXEdit* XEdit2;
    TXButton* XButton1;

    static constexpr int ClientWidth = 419;
    static constexpr int ClientHeight = 126;

private:
    bool accepted_ = false;
};
