/*
 * Small builders and helpers shared by the record windows; they hold no state, and what they
 * create belongs to the Qt parent passed in.
 */
#include "records/forms/RecordFormParts.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TXButton* NewFormButton(QWidget* owner, const char* objectName, const QString& caption) {
    auto* b = new TXButton(owner);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setText(caption);
    // Push buttons in a QDialog are auto-default from the start, so Enter in an edit could press
    // one.
    b->setAutoDefault(false);
    return b;
}

TOrvoDbGrid* NewListGrid(QWidget* owner, const char* objectName, const QList<TOrvoGridColumn>& columns) {
    auto* grid = new TOrvoDbGrid(owner);
    grid->setObjectName(QString::fromLatin1(objectName));
    grid->SetReadOnly(true);
    // Row selection is added to the grid's existing options, not put in their place.
    grid->SetOptions(grid->Options() | dgRowSelect);
    grid->SetColumns(columns);
    return grid;
}

void LayOutFormWithButtons(QWidget* form, QLayout* body, const QList<QWidget*>& buttons) {
    auto* root = new QVBoxLayout(form);
    // The body layout passes into the ownership of the form's layout.
    root->addLayout(body);
    root->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons) row->addWidget(b);
    root->addLayout(row);
}

QString CurrentFieldText(const TCustomOrvoMemoryData& rows, const char* fieldName) {
    if (!rows.Active() || rows.IsEmpty()) return QString();
    const TOrvoField* f = rows.FindField(QString::fromLatin1(fieldName));
    // Null and empty text are the same to the caller.
    return f && !f->IsNull() ? f->AsString() : QString();
}

void ShowFailureBox(const QString& what, const QString& error) {
    ShowErrorBox(what + QStringLiteral("失败:\r\n") + error, true);
}
