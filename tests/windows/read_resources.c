/* read_resources.c -- what Windows reads of a program file before it runs
   it: the version resource's texts, as Explorer's Details tab shows them, and
   the application manifest. read_resources PROGRAM.exe */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

/* Prints a fixed set of version texts and then the manifest of the program named on the command
   line, reading both from the file itself. A part that is not found is printed as none and the
   exit code stays 0; a wrong argument count gives 2. */
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: read_resources PROGRAM.exe\n");
        return 2;
    }
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
    void* info = size ? malloc(size) : NULL;
    if (!info || !GetFileVersionInfoA(argv[1], 0, size, info)) {
        printf("version: none\n");
    } else {
        static const char* const names[] = {"ProductName", "ProductVersion", "FileVersion", "FileDescription",
                                            "CompanyName", "LegalCopyright", "OriginalFilename"};
        for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
            char path[128];
            /* One language and code page block is asked for, so texts stored under another print
               as none. */
            snprintf(path, sizeof path, "\\StringFileInfo\\040904B0\\%s", names[i]);
            char* value = NULL;
            UINT length = 0;
            if (VerQueryValueA(info, path, (void**)&value, &length) && length) printf("%s: %s\n", names[i], value);
            else printf("%s: none\n", names[i]);
        }
    }
    /* The printed values point into this block, so it must outlive the loop. */
    free(info);

    /* Mapped as data, the program's code does not run. */
    HMODULE program = LoadLibraryExA(argv[1], NULL, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = program ? FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)) : NULL;
    HGLOBAL loaded = found ? LoadResource(program, found) : NULL;
    const char* text = loaded ? (const char*)LockResource(loaded) : NULL;
    if (!text) {
        printf("manifest: none\n");
        return 0;
    }
    /* The precision bounds the print, as resource text need not end in a NUL. */
    printf("manifest:\n%.*s\n", (int)SizeofResource(program, found), text);
    return 0;
}
