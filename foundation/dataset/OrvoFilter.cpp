#include "foundation/dataset/OrvoFilter.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dataset/OrvoFieldValue.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace {

template <typename T>
QByteArray LittleBytes(T value) {
    QByteArray bytes(static_cast<qsizetype>(sizeof(T)), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray DoubleBytes(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return LittleBytes(bits);
}

void AddCondition(TCustomOrvoMemoryData& dataSet, TFilterCondition condition, const QString& op) {
    const int code = FilterOperatorCode(op);
    if (code == 6) return;
    condition.Operator = static_cast<quint8>(code);
    condition.Size = static_cast<qint32>(condition.Value.size());
    for (TFilterCondition& c : dataSet.FilterConditions()) {
        if (c.FieldName.compare(condition.FieldName, Qt::CaseInsensitive) == 0) {
            condition.Matched = c.Matched;
            c = std::move(condition);
            return;
        }
    }
    condition.Matched = false;
    dataSet.FilterConditions().push_back(std::move(condition));
}

}  // namespace

int FilterOperatorCode(const QString& op) {
    static const std::array<const char*, 7> ops = {">", ">=", "=", "<", "<=", "<>", ""};
    for (size_t i = 0; i < ops.size(); ++i)
        if (op == QLatin1String(ops[i])) return static_cast<int>(i);
    return 6;
}

void AddFilterInteger(TCustomOrvoMemoryData& dataSet, const QString& fieldName, qint32 value, bool orFlag,
                      const QString& op) {
    TFilterCondition c;
    c.Value = LittleBytes(value);
    c.FieldType = 3;
    c.FieldName = fieldName;
    c.OrFlag = orFlag;
    AddCondition(dataSet, std::move(c), op);
}

void AddFilterString(TCustomOrvoMemoryData& dataSet, const QString& fieldName, const QString& value, bool orFlag,
                     const QString& op) {
    TFilterCondition c;
    c.Value = QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
    c.Text = value;
    c.FieldType = 24;
    c.FieldName = fieldName;
    c.OrFlag = orFlag;
    AddCondition(dataSet, std::move(c), op);
}

void AddFilterDateTime(TCustomOrvoMemoryData& dataSet, const QString& fieldName, const QDateTime& value, bool orFlag,
                       const QString& op) {
    TFilterCondition c;
    c.Value = DoubleBytes(MsecsToDelphiDate(DateTimeToMsecs(value.date(), value.time())));
    c.FieldType = 11;
    c.FieldName = fieldName;
    c.OrFlag = orFlag;
    AddCondition(dataSet, std::move(c), op);
}

void AddFilterFloat(TCustomOrvoMemoryData& dataSet, const QString& fieldName, double value, bool orFlag,
                    const QString& op) {
    TFilterCondition c;
    c.Value = DoubleBytes(value);
    c.FieldType = 6;
    c.FieldName = fieldName;
    c.OrFlag = orFlag;
    AddCondition(dataSet, std::move(c), op);
}

void ClearFilterConditions(TCustomOrvoMemoryData& dataSet) {
    dataSet.FilterConditions().clear();
    dataSet.ResetFilteredRecordCount();
}
