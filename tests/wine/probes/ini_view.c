/* Prints an INI file as the client sees it: every section name in file order ("section NAME"), then each entry
   of the first section of every name ("entry [NAME] KEY=VALUE"). Lines starting with "!" report what the client
   would get wrong: a key of the first section that a lookup does not resolve to its own line, a key defined twice
   there, numbered keys (cm, ev, alias) out of turn, and a numbered line of the file that the client never sees.
   Usage: ini_view FILE */
#include "client_ini.h"

#include <ctype.h>
#include <stdlib.h>

static char names[PROBE_BUFFER];
static char entries[PROBE_BUFFER];

/* The numbered key kind a section holds: "cm" in commands, "ev" in events, "alias" in aliases; NULL elsewhere. */
static const char* numbered_kind(const char* section) {
    if (_stricmp(section, "commands") == 0) {
        return "cm";
    }
    if (_stricmp(section, "events") == 0) {
        return "ev";
    }
    if (_stricmp(section, "aliases") == 0) {
        return "alias";
    }
    return NULL;
}

static void check_section(const char* file, const char* name) {
    const char* kind = numbered_kind(name);
    long next_number = 0;
    const char* first = section_entries(file, name, entries);
    for (const char* entry = first; *entry; entry = next_entry(entry)) {
        printf("entry [%s] %s\n", name, entry);
        const char* value = entry_value(entry);
        if (value == NULL) {
            continue;
        }
        char key[1024];
        snprintf(key, sizeof key, "%.*s", (int)(value - 1 - entry), entry);
        const char* found = lookup(file, name, key);
        if (found == NULL || strcmp(found, value) != 0) {
            printf("! unresolved [%s] %s\n", name, key);
        }
        for (const char* earlier = first; earlier != entry; earlier = next_entry(earlier)) {
            if (_strnicmp(earlier, key, strlen(key)) == 0 && earlier[strlen(key)] == '=') {
                printf("! duplicate [%s] %s\n", name, key);
            }
        }
        if (kind != NULL) {
            char expected[64];
            snprintf(expected, sizeof expected, "%s%ld", kind, next_number++);
            if (_stricmp(key, expected) != 0) {
                printf("! out of turn [%s] %s\n", name, key);
            }
        }
    }
}

/* `text`, UTF-8, in the ANSI code page in place (never longer); a character the code page lacks becomes "?". */
static void utf8_to_ansi(char* text) {
    static WCHAR wide[PROBE_BUFFER];
    if (MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, PROBE_BUFFER) > 0) {
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, (int)strlen(text) + 1, NULL, NULL);
    }
}

/* Every line of the file whose key is a numbered rule or alias must reach the client in its own section. */
static void check_numbered_lines(const char* file) {
    FILE* in = fopen(file, "rb");
    if (in == NULL) {
        printf("! unreadable %s\n", file);
        return;
    }
    static char line[PROBE_BUFFER];
    int utf8 = 0;
    for (int first = 1; fgets(line, sizeof line, in) != NULL; first = 0) {
        line[strcspn(line, "\r\n")] = '\0';
        char* start = line;
        /* A file that begins with a UTF-8 byte-order mark is UTF-8 text: the API hands its values over in the ANSI
           code page. */
        if (first && strncmp(line, "\xEF\xBB\xBF", 3) == 0) {
            utf8 = 1;
            start += 3;
        }
        if (utf8) {
            utf8_to_ansi(start);
        }
        while (*start == ' ' || *start == '\t') {
            ++start;
        }
        const char* section = NULL;
        size_t prefix = 0;
        if (_strnicmp(start, "alias", 5) == 0) {
            section = "aliases", prefix = 5;
        } else if (_strnicmp(start, "cm", 2) == 0) {
            section = "commands", prefix = 2;
        } else if (_strnicmp(start, "ev", 2) == 0) {
            section = "events", prefix = 2;
        }
        char* equals = strchr(start, '=');
        if (section == NULL || equals == NULL || !isdigit((unsigned char)start[prefix])) {
            continue;
        }
        size_t digits = strspn(start + prefix, "0123456789");
        if (start + prefix + digits != equals) {
            continue;
        }
        *equals = '\0';
        const char* found = lookup(file, section, start);
        /* The client drops blanks around the value. */
        char* value = equals + 1;
        while (*value == ' ' || *value == '\t') {
            ++value;
        }
        size_t length = strlen(value);
        while (length > 0 && (value[length - 1] == ' ' || value[length - 1] == '\t')) {
            value[--length] = '\0';
        }
        if (found == NULL || strcmp(found, value) != 0) {
            printf("! unseen %s=%s\n", start, value);
        }
    }
    fclose(in);
}

int main(int argc, char** argv) {
    plain_output();
    if (argc != 2) {
        fprintf(stderr, "usage: ini_view FILE\n");
        return 2;
    }
    const char* file = argv[1];
    names[0] = names[1] = '\0';
    GetPrivateProfileSectionNamesA(names, PROBE_BUFFER, file);
    for (const char* name = names; *name; name = next_entry(name)) {
        printf("section %s\n", name);
    }
    for (const char* name = names; *name; name = next_entry(name)) {
        int seen = 0;
        for (const char* earlier = names; earlier != name; earlier = next_entry(earlier)) {
            seen = seen || _stricmp(earlier, name) == 0;
        }
        if (!seen) {
            check_section(file, name);
        }
    }
    check_numbered_lines(file);
    return 0;
}
