/* Opens every file that the client would open for the program: the paths after "/add -ce ", "/play " and "/run "
   in the first aliases section of a client INI file, and the paths after "/dcc send *1:$nick " in the first
   commands and events sections of a remote script, split at blanks as the client splits them. Prints
   "path PATH SIZE" for each one that opens, "path PATH error CODE" for each one that does not, and
   "! unsafe PATH: WHY" for each one that holds what the client would not take as part of one file name. With
   "first-bytes", each that opens is followed by its first 16 bytes in hex, to tell apart files of one size.
   Usage: named_paths FILE aliases|rules [first-bytes] */
#include "client_ini.h"

static char entries[PROBE_BUFFER];
static int show_first_bytes;

/* " " and up to 16 bytes from the start of `file` in hex, or nothing. */
static void print_first_bytes(HANDLE file) {
    unsigned char bytes[16];
    DWORD read = 0;
    if (!show_first_bytes || !ReadFile(file, bytes, sizeof bytes, &read, NULL)) {
        return;
    }
    printf(" ");
    for (DWORD i = 0; i < read; ++i) {
        printf("%02x", bytes[i]);
    }
}

/* Why the client would not read `name` as one file name in a command line, or NULL: "|" ends a command, "$" and
   "%" start identifiers and variables, and a byte that is no character of the ANSI code page is read as a control
   character (Wine's tables map the code page's gaps to C1 controls). A blank has split the name already: its
   parts do not open. */
static const char* unsafe_in(const char* name) {
    if (strpbrk(name, "|$%") != NULL) {
        return "holds |, $ or %";
    }
    WCHAR wide[MAX_PATH * 4];
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name, -1, wide, MAX_PATH * 4);
    if (length == 0) {
        return "is no text of the ANSI code page";
    }
    for (int i = 0; i + 1 < length; ++i) {
        if (wide[i] < 0x20 || (wide[i] >= 0x7F && wide[i] <= 0x9F)) {
            return "holds a byte outside the ANSI code page";
        }
    }
    return NULL;
}

static void open_path(const char* path, size_t length) {
    char name[MAX_PATH * 4];
    snprintf(name, sizeof name, "%.*s", (int)length, path);
    const char* unsafe = unsafe_in(name);
    if (unsafe != NULL) {
        printf("! unsafe %s: %s\n", name, unsafe);
    }
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    LARGE_INTEGER size;
    if (file == INVALID_HANDLE_VALUE) {
        printf("path %s error %lu\n", name, GetLastError());
        return;
    }
    if (!GetFileSizeEx(file, &size)) {
        printf("path %s error %lu\n", name, GetLastError());
    } else {
        printf("path %s %lld", name, (long long)size.QuadPart);
        print_first_bytes(file);
        printf("\n");
    }
    CloseHandle(file);
}

/* The one word after each `command` in `text`. */
static void open_word_after(const char* text, const char* command) {
    for (const char* at = strstr(text, command); at != NULL; at = strstr(at, command)) {
        at += strlen(command);
        open_path(at, strcspn(at, " "));
    }
}

/* Every word after `command` to the end of `text`. */
static void open_words_after(const char* text, const char* command) {
    const char* at = strstr(text, command);
    if (at == NULL) {
        return;
    }
    for (at += strlen(command); *at;) {
        const size_t length = strcspn(at, " ");
        if (length > 0) {
            open_path(at, length);
        }
        at += length;
        at += strspn(at, " ");
    }
}

int main(int argc, char** argv) {
    plain_output();
    if (argc < 3 || argc > 4 || (strcmp(argv[2], "aliases") != 0 && strcmp(argv[2], "rules") != 0) ||
        (argc == 4 && strcmp(argv[3], "first-bytes") != 0)) {
        fprintf(stderr, "usage: named_paths FILE aliases|rules [first-bytes]\n");
        return 2;
    }
    show_first_bytes = argc == 4;
    const char* file = argv[1];
    if (strcmp(argv[2], "aliases") == 0) {
        for (const char* entry = section_entries(file, "aliases", entries); *entry; entry = next_entry(entry)) {
            const char* value = entry_value(entry);
            if (value != NULL) {
                open_word_after(value, "/add -ce ");
                open_word_after(value, "/play ");
                open_word_after(value, "/run ");
            }
        }
        return 0;
    }
    const char* sections[] = {"commands", "events"};
    for (int i = 0; i < 2; ++i) {
        for (const char* entry = section_entries(file, sections[i], entries); *entry; entry = next_entry(entry)) {
            const char* value = entry_value(entry);
            if (value != NULL) {
                open_words_after(value, "/dcc send *1:$nick ");
            }
        }
    }
    return 0;
}
