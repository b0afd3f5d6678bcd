/* Prints text as the client shows it: the bytes it reads, decoded in the ANSI code page with MultiByteToWideChar,
   each character outside ASCII written as <U+XXXX>. With a section and a key, the value that
   GetPrivateProfileStringA reads from an INI file; without, every line of a display file, read as /play reads it.
   Usage: shown_text FILE [SECTION KEY] */
#include "client_ini.h"

static void print_shown(const char* bytes, int length) {
    static WCHAR wide[PROBE_BUFFER];
    const int count = length == 0 ? 0 : MultiByteToWideChar(CP_ACP, 0, bytes, length, wide, PROBE_BUFFER);
    for (int i = 0; i < count; ++i) {
        if (wide[i] >= 0x20 && wide[i] < 0x7F) {
            putchar((char)wide[i]);
        } else {
            printf("<U+%04X>", (unsigned)wide[i]);
        }
    }
    putchar('\n');
}

static int print_display_file(const char* file) {
    HANDLE in = CreateFileA(file, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (in == INVALID_HANDLE_VALUE) {
        printf("! unreadable %s: error %lu\n", file, GetLastError());
        return 1;
    }
    static char text[PROBE_BUFFER];
    DWORD length = 0;
    const BOOL read = ReadFile(in, text, PROBE_BUFFER, &length, NULL);
    CloseHandle(in);
    if (!read) {
        printf("! unreadable %s: error %lu\n", file, GetLastError());
        return 1;
    }
    for (DWORD start = 0; start < length;) {
        DWORD end = start;
        while (end < length && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        print_shown(text + start, (int)(end - start));
        start = end < length && text[end] == '\r' ? end + 1 : end;
        start = start < length && text[start] == '\n' ? start + 1 : start;
    }
    return 0;
}

int main(int argc, char** argv) {
    plain_output();
    if (argc == 2) {
        return print_display_file(argv[1]);
    }
    if (argc != 4) {
        fprintf(stderr, "usage: shown_text FILE [SECTION KEY]\n");
        return 2;
    }
    const char* value = lookup(argv[1], argv[2], argv[3]);
    if (value == NULL) {
        printf("! missing [%s] %s\n", argv[2], argv[3]);
        return 1;
    }
    print_shown(value, (int)strlen(value));
    return 0;
}
