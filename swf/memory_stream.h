#pragma once
// A growable in-memory stream, open for reading and writing, as the SWF writer's scratch and
// body streams.
#include <QBuffer>

class MemoryStream : public QBuffer {
public:
    MemoryStream() { open(QIODevice::ReadWrite); }
    explicit MemoryStream(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadWrite);
    }
    // Empties the stream and puts the position at its start.
    void Clear()
    {
        close();
        setData(QByteArray());
        open(QIODevice::ReadWrite);
    }
};
