#pragma once
// A one-line edit with a caption label that stays beside it: the label lives on the
// edit's parent and follows the edit's position, visibility and parent.
#include <QLineEdit>
#include <QPointer>

class TXLabel;

enum class TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

class TXLabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TXLabeledEdit(QWidget* parent = nullptr);
    ~TXLabeledEdit() override;

    TXLabel* EditLabel() const { return label_; }

    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition position);
    int LabelSpacing() const { return labelSpacing_; }
    void SetLabelSpacing(int spacing);

    // Puts the label at its place beside the edit (called on every move and resize).
    void PlaceLabel();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<TXLabel> label_;
    QObject* labelObject_;  // for comparing with event sources only, never dereferenced
    TLabelPosition labelPosition_ = TLabelPosition::lpAbove;
    int labelSpacing_ = 3;
};
