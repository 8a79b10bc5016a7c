#pragma once
// What the set-up of this start found about the dataset files (see data/first_run.h): the
// start-up offers the sample plays on a fresh install.
struct FirstRunFindings {
    // Set when a dataset file was created or replaced, or the settings had no "Counter" row.
    bool freshInstall = false;
    // Created dataset files of this start: the graphics file counts 2, the others 1 each, and a
    // damaged or empty file taken away counts -1.
    int createdDataFiles = 0;

    // A dataset file of this weight was created.
    void fileCreated(int weight)
    {
        freshInstall = true;
        createdDataFiles += weight;
    }
    // A damaged or empty dataset file was taken away.
    void fileTakenAway()
    {
        freshInstall = true;
        --createdDataFiles;
    }
};
