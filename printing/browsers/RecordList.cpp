#include "printing/browsers/RecordList.h"

#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"

TRecordList::TRecordList() : query_(NewFireBirdQuery()), dataSet_(std::make_unique<TOrvoMemoryDataSet>()) {}

TRecordList::~TRecordList() {
    if (query_) FreeFireBirdQuery(query_);
}

bool TRecordList::Copy(bool opened) {
    if (!opened) {
        dataSet_->Close();
        dataSet_->ClearFields();
        return false;
    }
    try {
        CopyDataSetToMemory(*query_, *dataSet_);
        if (query_->RecNo() > 0) dataSet_->SetRecNo(query_->RecNo() + 1);
        return true;
    } catch (const std::exception& e) {
        lastError_ = QString::fromUtf8(e.what());
        DbLastError += QStringLiteral("\r\n") + lastError_;
        dataSet_->Close();
        return false;
    }
}

bool TRecordList::Open(const QString& sql, const QVariantList& params) {
    const qsizetype before = DbLastError.size();
    lastError_.clear();
    const bool ok = OpenSqlText(query_.get(), sql, params);
    if (!ok) lastError_ = DbLastError.mid(before).trimmed();
    return Copy(ok);
}

bool TRecordList::ReopenOn(qint64 id) {
    const qsizetype before = DbLastError.size();
    lastError_.clear();
    const bool ok = ReopenAndLocate(query_.get(), QStringLiteral("ID"), id);
    if (!ok) lastError_ = DbLastError.mid(before).trimmed();
    return Copy(ok);
}

bool TRecordList::IsOpen() const { return dataSet_->Active(); }

bool TRecordList::HasRows() const { return IsOpen() && !dataSet_->IsEmpty(); }

int TRecordList::RecordCount() const { return IsOpen() ? static_cast<int>(dataSet_->VisibleRecordCount()) : 0; }

QStringList TRecordList::FieldNames() const {
    QStringList names;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) names << dataSet_->Field(i).FieldName();
    return names;
}

qint64 TRecordList::CurrentId() const {
    if (!HasRows()) return -1;
    const TOrvoField* field = dataSet_->FindField(QStringLiteral("ID"));
    return field && !field->IsNull() ? field->AsLargeInt() : -1;
}

QString TRecordList::CurrentText(const QString& field) const {
    if (!HasRows()) return QString();
    const TOrvoField* f = dataSet_->FindField(field);
    return f ? f->AsString() : QString();
}

bool TRecordList::MoveToId(qint64 id) {
    if (!HasRows()) return false;
    return dataSet_->Locate(QStringLiteral("ID"), id);
}

void TRecordList::First() {
    if (IsOpen()) dataSet_->First();
}

bool TRecordList::Next() {
    if (!HasRows()) return false;
    const int before = dataSet_->RecNo();
    dataSet_->Next();
    return dataSet_->RecNo() != before && !dataSet_->Eof();
}

qint64 TRecordList::NextId() {
    if (!Next()) return -1;
    const qint64 id = CurrentId();
    dataSet_->Prior();
    return id;
}
