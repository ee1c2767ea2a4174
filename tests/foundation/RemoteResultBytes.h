#pragma once
// Builds result records of the remote data service for tests.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <optional>

namespace orvo_test {

struct RemoteFieldDesc {
    quint8 code;
    quint32 size;
    QString name;
};

struct RemoteColumnDesc {
    quint16 index;
    QList<QByteArray> values;
};

struct RemoteResultShape {
    std::optional<QList<RemoteFieldDesc>> fields;    // nullopt: no field block
    std::optional<QList<RemoteColumnDesc>> columns;  // nullopt: no column blocks
    std::optional<qint32> columnCount;               // default: the number of columns
};

inline void Put16(QByteArray& b, quint16 v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}
inline void Put32(QByteArray& b, quint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}
inline void Set32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); }

inline QByteArray Utf16(const QString& s) {
    QByteArray b;
    for (QChar c : s) Put16(b, c.unicode());
    return b;
}

inline QByteArray BuildRemoteResult(const RemoteResultShape& shape) {
    QByteArray b(44, '\0');
    if (shape.fields) {
        Set32(b, 8, static_cast<quint32>(b.size()));
        Put32(b, static_cast<quint32>(shape.fields->size()));
        for (const RemoteFieldDesc& f : *shape.fields) {
            const QByteArray name = Utf16(f.name);
            b.append(static_cast<char>(f.code));
            b.append(5, '\0');
            Put32(b, f.size);
            Put32(b, static_cast<quint32>(name.size()));
            Put32(b, 0);
            b.append(name);
        }
    }
    if (shape.columns) {
        Set32(b, 32, static_cast<quint32>(b.size()));
        Set32(b, 40, static_cast<quint32>(shape.columnCount.value_or(static_cast<qint32>(shape.columns->size()))));
        for (const RemoteColumnDesc& c : *shape.columns) {
            QByteArray data;
            for (const QByteArray& v : c.values) Put32(data, static_cast<quint32>(v.size()));
            for (const QByteArray& v : c.values) data.append(v);
            Put16(b, c.index);
            Put32(b, static_cast<quint32>(c.values.size()));
            Put32(b, static_cast<quint32>(data.size()));
            Put32(b, 0);
            b.append(data);
        }
    }
    return b;
}

inline QByteArray Int32Bytes(qint32 v) {
    QByteArray b;
    Put32(b, static_cast<quint32>(v));
    return b;
}

}  // namespace orvo_test
