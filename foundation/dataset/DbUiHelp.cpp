/*
 * Runs SQL through in-memory datasets and looks up fields and records for forms. The open and
 * execute helpers turn exceptions into a false answer and leave the text in one shared string,
 * UiLastError; execute-and-reopen is built from the two. The look-ups need an open dataset and
 * answer false without one.
 */
#include "foundation/dataset/DbUiHelp.h"

#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dataset/OrvoFieldValue.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The lines of a text as a string list takes them: a final line break adds no line.
QStringList SqlLines(const QString& sql) {
    // CR LF is tried first, so it counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = sql.split(breaks);
    // A text of two lines that ends with a break splits into three parts, the last one empty and
    // dropped here. An empty text gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString MessageOf(const std::exception& e) {
    // A data error carries its message as a QString; other exceptions offer only bytes, read in
    // the local encoding.
    if (const auto* data = dynamic_cast<const TOrvoDataError*>(&e)) return data->Message();
    return QString::fromLocal8Bit(e.what());
}

QString FailedOpenMessage(const TCustomOrvoMemoryData& dataSet) {
    // Without recorded fill errors, the failure is reported as a wait that timed out.
    if (!dataSet.FillErrors().isEmpty()) return dataSet.FillErrors().join(QStringLiteral("\r\n"));
    return QStringLiteral("等待服务端数据超时");
}

bool LooseNameMatch(const QString& fieldName, const QString& wanted) {
    QString f = fieldName.toUpper().trimmed();
    // Only the field name loses its inner spaces: "Order No" matches " orderno ", while a wanted
    // name with a space inside matches nothing.
    f.remove(u' ');
    return f == wanted.toUpper().trimmed();
}

}  // namespace

QString& UiLastError() {
    static QString text;
    return text;
}

bool OpenOrvoSql(TCustomOrvoMemoryData* dataSet, const QString& sql) {
    if (!dataSet) return false;
    const QString prefix = QStringLiteral("\r\nCtrl+C 拷贝此信息\r\n");
    try {
        dataSet->Close();
        dataSet->SetSql(SqlLines(sql));
        if (dataSet->OpenSql()) return true;
        // A wait that timed out or a result that could not be read is a failure, not an
        // empty success.
        UiLastError() += prefix + FailedOpenMessage(*dataSet);
        return false;
    } catch (const std::exception& e) {
        UiLastError() += prefix + MessageOf(e);
        return false;
    }
}

bool ExecOrvoSql(TCustomOrvoMemoryData* dataSet, const QString& sql) {
    if (!dataSet) return false;
    try {
        dataSet->Close();
        dataSet->SetSql(SqlLines(sql));
        dataSet->ExecSql(false, 1);
        return true;
    } catch (const std::exception& e) {
        UiLastError() = MessageOf(e);
        return false;
    }
}

bool ExecAndReopenOrvoSql(TCustomOrvoMemoryData* dataSet, const QString& statement, const QString& select) {
    if (!dataSet) return false;
    try {
        // A bookmark does not survive the reopen, so the position is what is kept.
        const int recNo = dataSet->Active() ? dataSet->RecNo() : 0;
        if (!ExecOrvoSql(dataSet, statement)) return false;
        if (!OpenOrvoSql(dataSet, select)) return false;
        if (dataSet->Active() && !dataSet->IsEmpty() && recNo > 0)
            dataSet->SetRecNo(std::min(recNo, static_cast<int>(dataSet->VisibleRecordCount())));
        return true;
    } catch (const std::exception& e) {
        UiLastError() = MessageOf(e);
        return false;
    }
}

bool LocateByIntField(TCustomOrvoMemoryData* dataSet, const QString& fieldName, qint64 value) {
    if (!dataSet || !dataSet->Active()) return false;
    const TOrvoField* field = dataSet->FindField(fieldName);
    if (!field) return false;
    dataSet->CheckBrowseMode();
    const int rows = static_cast<int>(dataSet->VisibleRecordCount());
    for (int row = 0; row < rows; ++row) {
        const QVariant cell = dataSet->ValueAt(row, field->Index());
        // Null cells keep this 0, so a search for 0 also stops at a null.
        qint64 number = 0;
        if (!cell.isNull()) {
            try {
                number = NormalizeFieldValue(ftLargeint, cell).toLongLong();
            } catch (const TOrvoDataError&) {
                continue;  // a text that is no number equals no value
            }
        }
        if (number == value) {
            // Rows count from 0 here, record numbers from 1.
            dataSet->SetRecNo(row + 1);
            return true;
        }
    }
    return false;
}

bool DataSetHasField(const QString& name, const IRowSource* dataSet, bool loose) {
    if (!dataSet || !dataSet->SourceIsOpen()) return false;
    const QString wanted = name.toUpper();
    for (const TOrvoFieldDef& f : dataSet->SourceFields()) {
        // The strict comparison trims neither name, so a blank at the end makes them differ.
        if (loose ? LooseNameMatch(f.Name, name) : f.Name.toUpper() == wanted) return true;
    }
    return false;
}

bool FindDataSetFieldName(const QString& name, const IRowSource* dataSet, QString& found) {
    if (!dataSet || !dataSet->SourceIsOpen()) return false;
    for (const TOrvoFieldDef& f : dataSet->SourceFields()) {
        if (LooseNameMatch(f.Name, name)) {
            // Without a match, found keeps what the caller had in it.
            found = f.Name;
            return true;
        }
    }
    return false;
}

bool DataSetIsOpen(const IRowSource* dataSet, bool needRecords) {
    // The record count is asked for only when records are needed and the source is open.
    return dataSet && dataSet->SourceIsOpen() && (!needRecords || dataSet->SourceRecordCount() > 0);
}
