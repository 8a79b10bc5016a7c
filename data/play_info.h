#pragma once
// The descriptive fields of one play, carried between its play row and the dialogs, files
// and exports.
#include <QString>

struct PlayInfo_type {
    QString Intro;
    QString Playtype;
    QString Category;
    QString Drillname;
    int Playnr = 0;
    int Quality = 0;
    int Nrplayers = 0;
    int Nrballs = 0;
    int Agegroup = 0;
    int Hide = 0;
    QString Subcat1;
    QString Subcat2;
    QString Subcat3;
    QString Createdby;
    QString Credate;
    QString Moddate;
    QString Drilltime;
    QString Extra1;
};
