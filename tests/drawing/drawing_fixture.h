#pragma once
// A fresh data module with the default field colours for each drawing test, helpers that add
// part rows, and the folder where tests leave pictures to look at (DRAWING_TEST_PICTURES).
#include "data/part_rows.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "platform/canvas.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a "Court" part of the court type to the drawing, with field colours (0: default)
    // and a court pack name.
    void AddCourt(int drawing, int courtType, BgrColor outfield = 0, BgrColor infield = 0,
                  const QString& pack = QString());
    // Adds a zone part with the fields that zones use.
    void AddZone(int drawing, const QString& type, int x1, int y1, int x2, int y2, bool tinted, BgrColor tint,
                 BgrColor border = -1, const QString& fill = QString(), int dropRed = 0, int dropGreen = 0,
                 int dropBlue = 0);
    int PartCount(int drawing) const;

    ProgramState state_;

private:
    std::unique_ptr<PlayDatasets> data_;
};

// The size of a picture of the play space at a scale.
QSize PlayPictureSize(double scale);
// Writes the picture as PNG into DRAWING_TEST_PICTURES when that variable names a folder.
void KeepTestPicture(const QImage& picture, const QString& name);
