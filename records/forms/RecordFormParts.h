#pragma once
// The parts the record windows build the same way: a named button that does not take
// Enter, a read-only list grid with whole-row selection, a body over a row of buttons,
// the current row's field text, and the box that reports a failed command with the
// database's message.
#include "foundation/grid/OrvoGridColumn.h"

#include <QList>
#include <QString>

class QLayout;
class QWidget;
class TCustomOrvoMemoryData;
class TOrvoDbGrid;
class TXButton;

TXButton* NewFormButton(QWidget* owner, const char* objectName, const QString& caption);
TOrvoDbGrid* NewListGrid(QWidget* owner, const char* objectName, const QList<TOrvoGridColumn>& columns);
// The field's text in the current row; empty for a closed or empty list, a missing
// field or a null value.
QString CurrentFieldText(const TCustomOrvoMemoryData& rows, const char* fieldName);
// The form's layout: the body at the top, then the buttons in a row at the right.
void LayOutFormWithButtons(QWidget* form, QLayout* body, const QList<QWidget*>& buttons);
// "<what>失败:" and the error, in the error box with the copy line.
void ShowFailureBox(const QString& what, const QString& error);
