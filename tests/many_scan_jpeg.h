#pragma once
// A progressive JPEG of one grey component whose frame claims side x side pixels and which
// holds nothing but `scans` empty DC scans: tiny, yet each scan walks the whole picture. For
// the tests and the benchmark of the JPEG decoder's scan limit.
#include <QByteArray>

inline QByteArray ManyScanJpeg(int side, int scans)
{
    const auto word = [](int v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); };
    QByteArray b("\xFF\xD8", 2);
    b += QByteArray("\xFF\xDB", 2) + word(67) + '\0' + QByteArray(64, 1);           // quantisation table 0
    b += QByteArray("\xFF\xC2", 2) + word(11) + char(8) + word(side) + word(side)   // progressive frame,
         + char(1) + char(1) + char(0x11) + char(0);                                 // one component
    b += QByteArray("\xFF\xC4", 2) + word(20) + '\0' + char(1) + QByteArray(15, 0) + '\0'; // DC table 0
    const QByteArray scan = QByteArray("\xFF\xDA", 2) + word(8) + char(1) + char(1) + QByteArray(4, 0);
    for (int k = 0; k < scans; ++k)
        b += scan;
    return b + QByteArray("\xFF\xD9", 2);
}
