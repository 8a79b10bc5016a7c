// Program entry: one instance at a time, every window created once, then the message loop.
#include "editor/application.h"

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
