/* Does what the client does for "/rpk": finds the alias of that name in the first aliases section of the client
   INI file and starts the path after its "/run " with ShellExecuteA. Prints "run PATH RESULT" (above 32 means
   started). Usage: run_rpk FILE */
#include "client_ini.h"

#include <shellapi.h>

static char entries[PROBE_BUFFER];

int main(int argc, char** argv) {
    plain_output();
    if (argc != 2) {
        fprintf(stderr, "usage: run_rpk FILE\n");
        return 2;
    }
    for (const char* entry = section_entries(argv[1], "aliases", entries); *entry; entry = next_entry(entry)) {
        const char* value = entry_value(entry);
        const char* run = value == NULL ? NULL : strstr(value, "/run ");
        if (run == NULL || _strnicmp(value, "/rpk ", 5) != 0) {
            continue;
        }
        char path[MAX_PATH * 4];
        run += strlen("/run ");
        snprintf(path, sizeof path, "%.*s", (int)strcspn(run, " "), run);
        const INT_PTR result = (INT_PTR)ShellExecuteA(NULL, "open", path, NULL, NULL, SW_SHOWNORMAL);
        printf("run %s %d\n", path, (int)result);
        fflush(stdout);
        return result > 32 ? 0 : 1;
    }
    printf("run none\n");
    return 1;
}
