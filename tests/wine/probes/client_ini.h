/* What the probes share: an INI file read as the client reads it, through the Windows API, and plain output. */
#ifndef CLIENT_INI_H
#define CLIENT_INI_H

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#define PROBE_BUFFER (1 << 20)

/* Output lines end in LF alone, as the test script compares them. */
static inline void plain_output(void) {
    _setmode(_fileno(stdout), _O_BINARY);
}

/* Fills `entries` (PROBE_BUFFER bytes) with the entries of the first section called `name`, "key=value" each and
   a double NUL after the last, as the client sees them: GetPrivateProfileSectionA never looks past the first
   section of a name. */
static inline const char* section_entries(const char* file, const char* name, char* entries) {
    entries[0] = entries[1] = '\0';
    GetPrivateProfileSectionA(name, entries, PROBE_BUFFER, file);
    return entries;
}

static inline const char* next_entry(const char* entry) {
    return entry + strlen(entry) + 1;
}

/* The value of `key` in the first section `name`, or NULL when the client would not find one. */
static inline const char* lookup(const char* file, const char* name, const char* key) {
    static char value[PROBE_BUFFER];
    static const char missing[] = "\x01missing";
    GetPrivateProfileStringA(name, key, missing, value, PROBE_BUFFER, file);
    return strcmp(value, missing) == 0 ? NULL : value;
}

/* The value part of an entry, after its first '='; NULL when it has none. */
static inline const char* entry_value(const char* entry) {
    const char* equals = strchr(entry, '=');
    return equals == NULL ? NULL : equals + 1;
}

#endif
