#pragma once

// Opens the upload window on the site in the working folder and runs until it closes.
int runUploadWindow(int argc, char **argv);
