#!/usr/bin/env bash
# What the client sees of the files Packwise writes, read through Wine's own Windows API. The real pkwwin is driven
# as a user would in a real X server: its first start sets the client up (and, where the case says so, Setup's
# AutoFind sets it up again), then a Save of a prepared list 1 writes the remote scripts and the display files.
# Small Windows programs then read the client INI file and the remote scripts as INI files, open every file that
# the aliases and SEND rules name, show the offer's text as the client decodes it, and start /rpk; what they print
# is compared with the case's tables below.
# Usage: test_client_view.sh CASE PATH_OF_PKWWIN PROBE_DIR WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/x_session.sh"
[ $# -eq 4 ] && [ -x "$2" ] && [ -d "$4" ] || fail "usage: $0 CASE PATH_OF_PKWWIN PROBE_DIR WINEPREFIX"
case_name=$1 probes=$3 prefix=$4

# ---- The cases: the client INI file that set-up starts from, and the offer of list 1 (the three packs, unless
# the case has one of its own). @P@ stands for the program folder and @F@ for the folder of the offered files, as
# the client sees them (Z:\...\), and @xHH@ for the byte HH; every other byte is what the client must read. Lines
# are in the probes' format.
client=$case_name offer=three_packs
case "$case_name" in
odd_names | dos_paths | code_page_text | edge_names | dos_forms | unmapped_drive | code_page_932 | code_page_1251)
    client=header_after_aliases offer=$case_name
    ;;
tooltip_options | dos_ini_path | utf8_client)
    client=header_after_aliases
    ;;
esac
# What set-up and Save write alike in every case: the program's five aliases, numbered from FIRST in the aliases
# section spelled SECTION; and the rules of the three packs (remote.add) and of no offer (remote.old), numbered from
# FIRST in the commands or events section spelled SECTION.
program_aliases() { # SECTION FIRST
    local section=$1 n=$2 alias
    for alias in '/pkwon /remote on | /events on | /add -ce @P@remote.add' \
        '/pkw /remote on | /events on | /play @P@offer.dis | /add -ce @P@remote.add' \
        '/pkwoff /remote on | /events on | /add -ce @P@remote.old' \
        '/pkfiles /remote on | /events on | /play @P@numofile.dis | /add -ce @P@remote.add' '/rpk /run @P@pkwwin'; do
        printf 'entry [%s] alias%d=%s\n' "$section" $((n++)) "$alias"
    done
}
numbered() { # SECTION KEY FIRST RULE...: each rule as the entry KEY<n>=1:RULE, n counted from FIRST
    local section=$1 key=$2 n=$3 rule
    shift 3
    for rule in "$@"; do
        printf 'entry [%s] %s%d=1:%s\n' "$section" "$key" $((n++)) "$rule"
    done
}
version='VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune'
send_tools='/dcc send *1:$nick @F@tool.zip @F@manual.txt' send_demo='/dcc send *1:$nick @F@demo.zip'
list_three='/NOTICE *1:$nick FILES OFFERED: #1 Tools [2 file(s), 58kb]  #3 Game demo [1 file(s), 300kb]'
no_files='/notice *1:$nick **Packwise By Kestrune** No Files Offered.'
closed='?:/closemsg $1 | '
three_packs_commands() { numbered "$1" cm "$2" "XDCC SEND #1:$send_tools" "XDCC SEND #3:$send_demo" "$version" \
    "XDCC LIST:$list_three"; }
three_packs_events() { numbered "$1" ev "$2" "ON TEXT:=XDCC SEND #1:$closed$send_tools" \
    "ON TEXT:=XDCC SEND #3:$closed$send_demo" "ON TEXT:=XDCC LIST:$closed$list_three"; }
no_offer_commands() { numbered "$1" cm "$2" "$version" "XDCC LIST:$no_files"; }
no_offer_events() { numbered "$1" ev "$2" "ON TEXT:=XDCC LIST:$closed$no_files"; }
# Both scripts where the client INI file held no rules, in sections spelled COMMANDS and EVENTS.
rules_alone() { # COMMANDS EVENTS
    remote_add=$(printf 'section %s\n' "$1" "$2"; three_packs_commands "$1" 0; three_packs_events "$2" 0)
    remote_old=$(printf 'section %s\n' "$1" "$2"; no_offer_commands "$1" 0; no_offer_events "$2" 0)
}
standard_options=$(cat <<'EOF'
entry [options] OPTIONS=1,1,0,0,0,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,0,1,0,1,0,0,1,0,0
entry [options] OPTIONS2=0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,1,0,0,1,0
EOF
)

setups=1
case "$client" in
realistic)
    fixture=realistic.ini
    sections='section mirc|section files|section aliases|section commands|section events|section text|section options|section windows'
    aliases=$(printf '%s\n' 'entry [aliases] alias0=/op /mode # +ooo $$1 $2 $3' \
        'entry [aliases] alias1=/dop /mode # -ooo $$1 $2 $3' 'entry [aliases] alias2=/j /join #$1 $2-'
        program_aliases aliases 3)
    options=$standard_options
    user_commands=$(printf '%s\n' 'section commands' 'section events' 'entry [commands] cm0=1:PING:/notice $nick pong' \
        'entry [commands] cm1=1:TIME:/notice $nick it is $time')
    user_event='entry [events] ev0=1:ON JOIN:#test:/msg $nick hello, welcome'
    remote_add=$(echo "$user_commands"; three_packs_commands commands 2; echo "$user_event"; three_packs_events events 1)
    remote_old=$(echo "$user_commands"; no_offer_commands commands 2; echo "$user_event"; no_offer_events events 1)
    ;;
repeated_setup)
    # Only the aliases of an earlier set-up, and set up twice more: once at the first start, once from the menu.
    fixture=repeated-setup.ini setups=2
    sections='section mirc|section aliases|section options|section windows'
    aliases=$(program_aliases aliases 0)
    options=$(cat <<'EOF'
entry [options] OPTIONS=1,1,0,0,0,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,0,0,0,1,0,0,1,0,0
entry [options] OPTIONS2=0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,1,0,0,1,0
EOF
)
    rules_alone Commands Events
    ;;
header_after_aliases)
    fixture=header-after-aliases.ini
    sections='section mirc|section aliases|section options|section windows'
    aliases=$(printf '%s\n' 'entry [aliases] alias0=/op /mode # +o $1' 'entry [aliases] alias1=/j /join #$1'
        program_aliases aliases 2)
    options=$standard_options
    rules_alone Commands Events
    ;;
earlier_save)
    # The offer has been loaded once: the rule sections hold only the rules of an earlier save.
    fixture=earlier-save.ini
    sections='section mirc|section aliases|section commands|section events|section options'
    aliases=$(echo 'entry [aliases] alias0=/op /mode # +o $1'; program_aliases aliases 1)
    options=$standard_options
    rules_alone commands events
    # The loaded offer's SEND and LIST rules stay in remote.old, before the fresh no-offer rules.
    send_old='/dcc send *1:$nick C:\FILES\OLD.ZIP' list_old='/NOTICE *1:$nick FILES OFFERED: #1 Old [1 file(s), 5kb]'
    remote_old=$(printf 'section %s\n' commands events
        numbered commands cm 0 "XDCC SEND #1:$send_old" "XDCC LIST:$list_old"
        no_offer_commands commands 2
        numbered events ev 0 "ON TEXT:=XDCC SEND #1:$closed$send_old" "ON TEXT:=XDCC LIST:$closed$list_old"
        no_offer_events events 2)
    ;;
current_client)
    # A current client keeps its aliases and rules in files of their own; "cmd=off" stands in [warn].
    fixture=current-client.ini
    sections='section chanfolder|section about|section mirc|section warn|section options|section rfiles|section afiles|section extensions|section text|section dirs|section fileserver|section ident|section Aliases'
    aliases=$(program_aliases Aliases 0)
    options=$(cat <<'EOF'
entry [options] n0=1,1,0,1,0,0,300,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,0,0
entry [options] n1=5,100,0,0,0,0,0,0,2,1,0,1,1,0,1,0,1,1,0,0,0,0,1,0
EOF
)
    rules_alone Commands Events
    ;;
*)
    fail "no case named $case_name"
    ;;
esac

# ---- Cases that change the client's case above in one respect: the client INI file (and what set-up reads from it),
# the program folder, or the client INI path that list 1 names (its native path unless the case says otherwise).
ini_in_list= flag_from_setup=no program_folder=program
case "$case_name" in
tooltip_options)
    # Options lines in a tooltip section after the client's options section: the option flag (here 0, so that an
    # event reply closes the private window first) and OPTIONS2 come from the options section alone. List 1 keeps
    # the flag that set-up read.
    fixture=tooltip-options.ini flag_from_setup=yes
    sections='section mirc|section aliases|section options|section tipopts|section windows'
    options=$(cat <<'EOF'
entry [options] OPTIONS=1,1,0,0,0,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,0,0,0,1,0,0,1,0,0
entry [options] OPTIONS2=0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,1,0,0,1,0
EOF
)
    ;;
dos_ini_path)
    # A list made on Windows names the client INI file by its DOS path, in another letter case.
    ini_in_list='C:\WINDOWS\MIRC.INI'
    ;;
utf8_client)
    # A client INI file in UTF-8 (it begins with a byte-order mark) and a program folder with a character outside
    # ASCII: the client reads the aliases, the user's alias and rule with it, in UTF-8, and the scripts in its code
    # page.
    fixture=utf8-client.ini program_folder='packwis\xc3\xa9'
    sections='section mirc|section aliases|section commands|section options|section windows'
    aliases=$(cat <<'EOF'
entry [aliases] alias0=/op /mode # +o $1
entry [aliases] alias1=/caf@xE9@ /join #caf@xE9@
entry [aliases] alias2=/pkwon /remote on | /events on | /add -ce @P@remote.add
entry [aliases] alias3=/pkw /remote on | /events on | /play @P@offer.dis | /add -ce @P@remote.add
entry [aliases] alias4=/pkwoff /remote on | /events on | /add -ce @P@remote.old
entry [aliases] alias5=/pkfiles /remote on | /events on | /play @P@numofile.dis | /add -ce @P@remote.add
entry [aliases] alias6=/rpk /run @P@pkwwin
EOF
)
    remote_add=$(cat <<'EOF'
section commands
section Events
entry [commands] cm0=1:CAF@xC9@:/notice $nick un caf@xE9@
entry [commands] cm1=1:XDCC SEND #1:/dcc send *1:$nick @F@tool.zip @F@manual.txt
entry [commands] cm2=1:XDCC SEND #3:/dcc send *1:$nick @F@demo.zip
entry [commands] cm3=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [commands] cm4=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Tools [2 file(s), 58kb]  #3 Game demo [1 file(s), 300kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick @F@tool.zip @F@manual.txt
entry [Events] ev1=1:ON TEXT:=XDCC SEND #3:?:/closemsg $1 | /dcc send *1:$nick @F@demo.zip
entry [Events] ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 Tools [2 file(s), 58kb]  #3 Game demo [1 file(s), 300kb]
EOF
)
    remote_old=$(cat <<'EOF'
section commands
section Events
entry [commands] cm0=1:CAF@xC9@:/notice $nick un caf@xE9@
entry [commands] cm1=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [commands] cm2=1:XDCC LIST:/notice *1:$nick **Packwise By Kestrune** No Files Offered.
entry [Events] ev0=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /notice *1:$nick **Packwise By Kestrune** No Files Offered.
EOF
)
    ;;
esac

# ---- The offers. In list 1, "pack TYPE SIZE DESCRIPTION" starts a pack (type 1: a comment) and "file SIZE PATH"
# adds a file to it; there @N@ stands for the folder of the offered files as Linux names it. Each of its native
# files is made with its size, and so is each "SIZE PATH" of disk, where @C@ stands for the prefix's drive_c. The
# SEND rules name the files of named_by_rules, and send/ in the program folder holds the links "LINK -> TARGET".
# An offer of its own names the rules of remote.add, in place of those the client's case gives for the three packs.
disk= links= load_notice=no shown_rule_key= shown_rule= offer_dis= shown_offer=
# The Unix locale of the Wine side and the ANSI code page it gives; "dosdevices" entries "NAME -> TARGET" the case
# adds to the prefix; and what the check before Save shows: nothing ("no"), findings to save anyway ("save"), or
# findings that stop the save ("cancel"), after which nothing of the client's may have been written.
wine_locale=C.UTF-8 acp=1252 devices= check_window=no
case "$offer" in
three_packs)
    list=$(cat <<'EOF'
pack 0 58023 Tools
file 1234 @N@tool.zip
file 56789 @N@manual.txt
pack 1 0 --- games ---
pack 0 300000 Game demo
file 300000 @N@demo.zip
EOF
)
    named_by_rules='@F@demo.zip|@F@manual.txt|@F@tool.zip'
    ;;
odd_names)
    # Names as a Linux user has them: blanks in folders and files, accents in UTF-8, |, $, %, a character that
    # Windows-1252 lacks, and a Latin-1 name that is no UTF-8. Two names of pack 1 meet, without regard to case, once
    # made safe. Every size differs, so a link to the wrong file shows.
    list=$(cat <<'EOF'
pack 0 8600 Music
file 4100 @N@My Music/Track One.mp3
file 4200 @N@My Music/track|one.mp3
file 300 @N@My Music/liner.txt
pack 0 11000 Papers
file 5000 @N@Résumé.pdf
file 6000 @N@Mes Papiers/Résumé 2024.pdf
pack 0 3400 Odd
file 700 @N@a|b.zip
file 800 @N@100% $ure.zip
file 900 @N@Ωmega.txt
file 1000 @N@caf@xE9@.txt
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick @P@send\1\Track_One.mp3 @P@send\1\track_one_2.mp3 @P@send\1\liner.txt
entry [Commands] cm1=1:XDCC SEND #2:/dcc send *1:$nick @F@R@xE9@sum@xE9@.pdf @P@send\2\R@xE9@sum@xE9@_2024.pdf
entry [Commands] cm2=1:XDCC SEND #3:/dcc send *1:$nick @P@send\3\a_b.zip @P@send\3\100___ure.zip @P@send\3\_mega.txt @P@send\3\caf_.txt
entry [Commands] cm3=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm4=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Music [3 file(s), 8kb]  #2 Papers [2 file(s), 11kb]  #3 Odd [4 file(s), 3kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick @P@send\1\Track_One.mp3 @P@send\1\track_one_2.mp3 @P@send\1\liner.txt
entry [Events] ev1=1:ON TEXT:=XDCC SEND #2:?:/closemsg $1 | /dcc send *1:$nick @F@R@xE9@sum@xE9@.pdf @P@send\2\R@xE9@sum@xE9@_2024.pdf
entry [Events] ev2=1:ON TEXT:=XDCC SEND #3:?:/closemsg $1 | /dcc send *1:$nick @P@send\3\a_b.zip @P@send\3\100___ure.zip @P@send\3\_mega.txt @P@send\3\caf_.txt
entry [Events] ev3=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 Music [3 file(s), 8kb]  #2 Papers [2 file(s), 11kb]  #3 Odd [4 file(s), 3kb]
EOF
)
    named_by_rules=$(cat <<'EOF'
@F@R@xE9@sum@xE9@.pdf
@P@send\1\Track_One.mp3
@P@send\1\liner.txt
@P@send\1\track_one_2.mp3
@P@send\2\R@xE9@sum@xE9@_2024.pdf
@P@send\3\100___ure.zip
@P@send\3\_mega.txt
@P@send\3\a_b.zip
@P@send\3\caf_.txt
EOF
)
    links=$(cat <<'EOF'
send/1/Track_One.mp3 -> @N@My Music/Track One.mp3
send/1/liner.txt -> @N@My Music/liner.txt
send/1/track_one_2.mp3 -> @N@My Music/track|one.mp3
send/2/Résumé_2024.pdf -> @N@Mes Papiers/Résumé 2024.pdf
send/3/100___ure.zip -> @N@100% $ure.zip
send/3/_mega.txt -> @N@Ωmega.txt
send/3/a_b.zip -> @N@a|b.zip
send/3/caf_.txt -> @N@caf@xE9@.txt
EOF
)
    ;;
dos_paths)
    # A list made on Windows: DOS paths in Windows-1252, in any case, one with blanks; the files are copied into the
    # prefix's drive_c with names as Wine keeps them (UTF-8, their own case).
    list=$(cat <<'EOF'
pack 0 3350 Utilities
file 2040 C:\OFFER\UTIL\PKZ204G.EXE
file 1310 c:\offer\util\readme.txt
pack 0 3100 Docs
file 1500 C:\OFFER\Caf@xE9@.txt
file 1600 C:\Offer\MY DOCS\READ ME.TXT
EOF
)
    disk=$(cat <<'EOF'
2040 @C@OFFER/UTIL/PKZ204G.EXE
1310 @C@OFFER/UTIL/README.TXT
1500 @C@OFFER/Café.txt
1600 @C@OFFER/My Docs/Read Me.txt
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick C:\OFFER\UTIL\PKZ204G.EXE c:\offer\util\readme.txt
entry [Commands] cm1=1:XDCC SEND #2:/dcc send *1:$nick C:\OFFER\Caf@xE9@.txt @P@send\2\Read_Me.txt
entry [Commands] cm2=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm3=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Utilities [2 file(s), 3kb]  #2 Docs [2 file(s), 3kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick C:\OFFER\UTIL\PKZ204G.EXE c:\offer\util\readme.txt
entry [Events] ev1=1:ON TEXT:=XDCC SEND #2:?:/closemsg $1 | /dcc send *1:$nick C:\OFFER\Caf@xE9@.txt @P@send\2\Read_Me.txt
entry [Events] ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 Utilities [2 file(s), 3kb]  #2 Docs [2 file(s), 3kb]
EOF
)
    named_by_rules='C:\OFFER\Caf@xE9@.txt|C:\OFFER\UTIL\PKZ204G.EXE|c:\offer\util\readme.txt|@P@send\2\Read_Me.txt'
    links='send/2/Read_Me.txt -> @C@OFFER/My Docs/Read Me.txt'
    ;;
code_page_text)
    # Descriptions of a list file in Windows-1252 bytes: "Café del Mar" and a comment "--- Été 2024 ---".
    list=$(cat <<'EOF'
pack 0 12345 Caf@xE9@ del Mar
file 12345 @N@cafe.mp3
pack 1 0 --- @xC9@t@xE9@ 2024 ---
pack 0 2000 Mixes
file 2000 @N@mix.mp3
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick @F@cafe.mp3
entry [Commands] cm1=1:XDCC SEND #3:/dcc send *1:$nick @F@mix.mp3
entry [Commands] cm2=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm3=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Caf@xE9@ del Mar [1 file(s), 12kb]  #3 Mixes [1 file(s), 2kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick @F@cafe.mp3
entry [Events] ev1=1:ON TEXT:=XDCC SEND #3:?:/closemsg $1 | /dcc send *1:$nick @F@mix.mp3
entry [Events] ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 Caf@xE9@ del Mar [1 file(s), 12kb]  #3 Mixes [1 file(s), 2kb]
EOF
)
    named_by_rules='@F@cafe.mp3|@F@mix.mp3'
    shown_rule_key='Commands cm3'
    shown_rule='1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Caf<U+00E9> del Mar [1 file(s), 12kb]  #3 Mixes [1 file(s), 2kb]'
    offer_dis=$(cat <<'EOF'
[**] PACKS OFFERED. /MSG Kestrel XDCC SEND #N for autosend pack #N
#1 Caf@xE9@ del Mar [1 file(s), 12kb]
--- @xC9@t@xE9@ 2024 ---
#3 Mixes [1 file(s), 2kb]
EOF
)
    shown_offer=$(cat <<'EOF'
[**] PACKS OFFERED. /MSG Kestrel XDCC SEND #N for autosend pack #N
#1 Caf<U+00E9> del Mar [1 file(s), 12kb]
--- <U+00C9>t<U+00E9> 2024 ---
#3 Mixes [1 file(s), 2kb]
EOF
)
    ;;
edge_names)
    # Names Windows cannot take, or takes as another file, each that could open another beside a decoy of the same
    # size; a path longer than CreateFileA opens; and pack 2 with a file but no description, which the check before
    # Save names and Save gives no link. @E@ stands for a blank that ends a name.
    check_window=save
    list=$(cat <<'EOF'
pack 0 1200 Odd
file 100 @N@watch?v=abc.html
file 100 @N@x<y>.txt
file 100 @N@a*b.txt
file 200 @N@notes.
file 300 @N@song@E@
file 400 @N@my notes.
pack 0 500
file 500 @N@Not Offered.txt
pack 0 800 Deep
file 800 @N@@L@/long.bin
EOF
)
    disk=$(cat <<'EOF'
200 @N@notes
300 @N@song
400 @N@my notes
400 @N@my_notes
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick @P@send\1\watch_v=abc.html @P@send\1\x_y_.txt @P@send\1\a_b.txt @P@send\1\notes_ @P@send\1\song_ @P@send\1\my_notes_
entry [Commands] cm1=1:XDCC SEND #3:/dcc send *1:$nick @P@send\3\long.bin
entry [Commands] cm2=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm3=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Odd [6 file(s), 1kb]  #3 Deep [1 file(s), 0kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick @P@send\1\watch_v=abc.html @P@send\1\x_y_.txt @P@send\1\a_b.txt @P@send\1\notes_ @P@send\1\song_ @P@send\1\my_notes_
entry [Events] ev1=1:ON TEXT:=XDCC SEND #3:?:/closemsg $1 | /dcc send *1:$nick @P@send\3\long.bin
entry [Events] ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 Odd [6 file(s), 1kb]  #3 Deep [1 file(s), 0kb]
EOF
)
    named_by_rules=$(cat <<'EOF'
@P@send\1\a_b.txt
@P@send\1\my_notes_
@P@send\1\notes_
@P@send\1\song_
@P@send\1\watch_v=abc.html
@P@send\1\x_y_.txt
@P@send\3\long.bin
EOF
)
    links=$(cat <<'EOF'
send/1/a_b.txt -> @N@a*b.txt
send/1/my_notes_ -> @N@my notes.
send/1/notes_ -> @N@notes.
send/1/song_ -> @N@song@E@
send/1/watch_v=abc.html -> @N@watch?v=abc.html
send/1/x_y_.txt -> @N@x<y>.txt
send/3/long.bin -> @N@@L@/long.bin
EOF
)
    ;;
dos_forms)
    # DOS paths in forward slashes and through a UNC share, as Wine opens them: drive D: and \\server\share lead to
    # folders of the case.
    devices=$(cat <<'EOF'
d: -> @N@media
unc/server/share -> @N@share
EOF
)
    list=$(cat <<'EOF'
pack 0 1300 Forms
file 600 D:/MEDIA/fwd.avi
file 700 \\server\share\x.txt
EOF
)
    disk=$(cat <<'EOF'
600 @N@media/MEDIA/fwd.avi
700 @N@share/x.txt
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick D:/MEDIA/fwd.avi \\server\share\x.txt
entry [Commands] cm1=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 Forms [2 file(s), 1kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick D:/MEDIA/fwd.avi \\server\share\x.txt
entry [Events] ev1=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 Forms [2 file(s), 1kb]
EOF
)
    named_by_rules='D:/MEDIA/fwd.avi|\\server\share\x.txt'
    ;;
unmapped_drive)
    # A DOS path on a drive that Wine does not map: the check before Save names it, and cancelling there writes none
    # of the client's files.
    check_window=cancel
    list=$(cat <<'EOF'
pack 0 100 Gone
file 100 Q:\FILES\gone.zip
EOF
)
    ;;
code_page_932)
    # A prefix in code page 932, where the second byte of ソ (83 5C), 表 (95 5C), 能 (94 5C) and 十 (8F 5C) is that
    # of "\": a list made on Windows with DOS paths and a description in its bytes, and a native name.
    wine_locale=ja_JP.UTF-8 acp=932
    list=$(cat <<'EOF'
pack 0 3000 @x83@@x5C@@x83@@x74@@x83@@x67@@x95@@x5C@
file 1000 C:\OFFER\@x83@@x5C@@x83@@x74@@x83@@x67@\@x95@@x5C@.txt
file 1100 C:\OFFER\@x83@@x5C@@x83@@x74@@x83@@x67@\@x94@@x5C@ @x8F@@x5C@.txt
file 900 @N@十表.txt
EOF
)
    disk=$(cat <<'EOF'
1000 @C@OFFER/ソフト/表.txt
1100 @C@OFFER/ソフト/能 十.txt
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick C:\OFFER\@x83@@x5C@@x83@@x74@@x83@@x67@\@x95@@x5C@.txt @P@send\1\@x94@@x5C@_@x8F@@x5C@.txt @F@@x8F@@x5C@@x95@@x5C@.txt
entry [Commands] cm1=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 @x83@@x5C@@x83@@x74@@x83@@x67@@x95@@x5C@ [3 file(s), 3kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick C:\OFFER\@x83@@x5C@@x83@@x74@@x83@@x67@\@x95@@x5C@.txt @P@send\1\@x94@@x5C@_@x8F@@x5C@.txt @F@@x8F@@x5C@@x95@@x5C@.txt
entry [Events] ev1=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 @x83@@x5C@@x83@@x74@@x83@@x67@@x95@@x5C@ [3 file(s), 3kb]
EOF
)
    named_by_rules=$(cat <<'EOF'
C:\OFFER\@x83@@x5C@@x83@@x74@@x83@@x67@\@x95@@x5C@.txt
@P@send\1\@x94@@x5C@_@x8F@@x5C@.txt
@F@@x8F@@x5C@@x95@@x5C@.txt
EOF
)
    links='send/1/能_十.txt -> @C@OFFER/ソフト/能 十.txt'
    ;;
code_page_1251)
    # A prefix in code page 1251: native names in it, one ending in a dot beside a decoy of the same size, one with
    # "?" and a character 1251 lacks, a DOS path and a description in its bytes (which does not end in one: bash
    # reads a byte of a longer UTF-8 form, and the line break after it, as one character).
    wine_locale=ru_RU.UTF-8 acp=1251
    list=$(cat <<'EOF'
pack 0 2200 @xCE@@xF2@@xF7@@xB8@@xF2@@xFB@ 2024
file 500 @N@Отчёт.txt
file 600 @N@заметки.
file 400 @N@Café?.txt
file 700 C:\@xCE@@xD2@@xD7@@xA8@@xD2@@xDB@\@xE8@@xF2@@xEE@@xE3@.txt
EOF
)
    disk=$(cat <<'EOF'
600 @N@заметки
700 @C@ОТЧЁТЫ/итог.txt
EOF
)
    remote_add=$(cat <<'EOF'
section Commands
section Events
entry [Commands] cm0=1:XDCC SEND #1:/dcc send *1:$nick @F@@xCE@@xF2@@xF7@@xB8@@xF2@.txt @P@send\1\@xE7@@xE0@@xEC@@xE5@@xF2@@xEA@@xE8@_ @P@send\1\Caf__.txt C:\@xCE@@xD2@@xD7@@xA8@@xD2@@xDB@\@xE8@@xF2@@xEE@@xE3@.txt
entry [Commands] cm1=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune
entry [Commands] cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #1 @xCE@@xF2@@xF7@@xB8@@xF2@@xFB@ 2024 [4 file(s), 2kb]
entry [Events] ev0=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick @F@@xCE@@xF2@@xF7@@xB8@@xF2@.txt @P@send\1\@xE7@@xE0@@xEC@@xE5@@xF2@@xEA@@xE8@_ @P@send\1\Caf__.txt C:\@xCE@@xD2@@xD7@@xA8@@xD2@@xDB@\@xE8@@xF2@@xEE@@xE3@.txt
entry [Events] ev1=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: #1 @xCE@@xF2@@xF7@@xB8@@xF2@@xFB@ 2024 [4 file(s), 2kb]
EOF
)
    named_by_rules=$(cat <<'EOF'
@F@@xCE@@xF2@@xF7@@xB8@@xF2@.txt
@P@send\1\@xE7@@xE0@@xEC@@xE5@@xF2@@xEA@@xE8@_
@P@send\1\Caf__.txt
C:\@xCE@@xD2@@xD7@@xA8@@xD2@@xDB@\@xE8@@xF2@@xEE@@xE3@.txt
EOF
)
    links=$(cat <<'EOF'
send/1/Caf__.txt -> @N@Café?.txt
send/1/заметки_ -> @N@заметки.
EOF
)
    ;;
esac
# Every case opens the four files the aliases name and the program.
named_by_aliases='@P@numofile.dis|@P@offer.dis|@P@pkwwin|@P@remote.add|@P@remote.old'

# ---- The world: a program folder with a copy of pkwwin, the offered files, the fixture as the prefix's mirc.ini.
work=$(mktemp -d)
app_pid=
started_pid=
# The folders made in the prefix for the case's offered files, removed with it.
made_in_prefix=()
windows="$prefix/drive_c/windows"
program="$work/$(printf '%b' "$program_folder")"
files="$work/files"
# Debian's wineserver ends the moment its last client does (it is started with -p0), and a client that connects in
# that moment dies ("recvmsg: Connection reset by peer"). So the probes, which run one right after another, have one
# server held up for them; and each case starts and ends with no server, not even one a killed case held up.
end_wine_server() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    WINEPREFIX="$prefix" wineserver -w
}
hold_wine_server() {
    wineserver -w
    wineserver -p
}
end_case() {
    local status=$?
    set +e
    # A case that fails shows what the program said, which is gone with the work folder.
    if [ "$status" -ne 0 ] && [ -s "$work/pkwwin.log" ]; then
        echo "pkwwin's output:" >&2
        tail -n 20 "$work/pkwwin.log" >&2
    fi
    if [ -n "$started_pid" ]; then
        kill "$started_pid" 2>/dev/null
    fi
    end_wine_server
    rm -rf "$windows/mirc.ini" "$windows/mirc.ini.before-packwise" "${made_in_prefix[@]}"
    # The next case starts from the prefix's own code page.
    if [ "$acp" != 1252 ]; then
        WINEPREFIX="$prefix" LC_ALL=C.UTF-8 wine "$probes/ini_view.exe" >/dev/null 2>&1
        WINEPREFIX="$prefix" wineserver -w
    fi
    end_world
}
trap end_case EXIT
mkdir -p "$program" "$files" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$2" "$program/pkwwin"
cp "$here/../fixtures/wine/$fixture" "$windows/mirc.ini"
cp "$windows/mirc.ini" "$work/original.ini"

client_path() {
    printf 'Z:%s' "${1//\//\\}"
}
# The program folder in the client's code page, as the probes print what they read (their arguments stay in the
# locale's UTF-8, which Wine converts).
client_program=$(client_path "$program/" | iconv -f UTF-8 -t CP1252)
client_files=$(client_path "$files/")
drive_c="$(realpath "$prefix")/drive_c/"
# The bytes of @xHH@, one at a time from the left, so that no byte put in is read again as text.
with_bytes() {
    local text=$1 done_part=
    while [[ $text == *@x[0-9A-F][0-9A-F]@* ]]; do
        done_part+=${text%%@x[0-9A-F][0-9A-F]@*}
        text=${text#"${text%%@x[0-9A-F][0-9A-F]@*}"}
        done_part+=$(printf "\\x${text:2:2}")
        text=${text:5}
    done
    printf '%s' "$done_part$text"
}
# A folder path of 261 characters for @L@: with the folder of the files, more than CreateFileA opens.
long_folder=$(printf '%0130d' 0 | tr 0 d)/$(printf '%0130d' 0 | tr 0 e)
placed() {
    local text=${1//@P@/"$client_program"}
    text=${text//@L@/"$long_folder"}
    text=${text//@F@/"$client_files"}
    text=${text//@N@/"$files/"}
    with_bytes "${text//@C@/"$drive_c"}"
    printf '\n'
}
# A blank that ends a name (@E@), once a line has been read: reading drops the blanks that end a line.
ended() {
    printf '%s' "${1//@E@/ }"
}

# The offered files, and the files of disk; the folders made in the prefix go with the case.
make_file() {
    local size=$1 path=$2 in_prefix
    mkdir -p "$(dirname "$path")"
    head -c "$size" /dev/urandom >"$path"
    if [[ $path == "$drive_c"* ]]; then
        in_prefix=${path#"$drive_c"}
        made_in_prefix+=("$drive_c${in_prefix%%/*}")
    fi
}
while read -r kind size path; do
    if [ "$kind" = file ] && [ "${path:0:1}" = / ]; then
        make_file "$size" "$(ended "$path")"
    fi
done <<<"$(placed "$list")"
while read -r size path; do
    if [ -n "$size" ]; then
        make_file "$size" "$(ended "$path")"
    fi
done <<<"$(placed "$disk")"
# The case's dosdevices entries, removed with it.
while read -r name arrow target; do
    if [ -n "$name" ]; then
        [ -e "$prefix/dosdevices/${name%%/*}" ] || made_in_prefix+=("$prefix/dosdevices/${name%%/*}")
        mkdir -p "$target" "$(dirname "$prefix/dosdevices/$name")"
        ln -sfn "$target" "$prefix/dosdevices/$name"
        made_in_prefix+=("$prefix/dosdevices/$name")
    fi
done <<<"$(placed "$devices")"

export QT_QPA_PLATFORM=xcb WINEPREFIX="$prefix" WINEDEBUG=-all HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
end_wine_server
# Wine takes the code page from the Unix locale it starts in and writes it into the prefix, where pkwwin reads it.
if [ "$acp" != 1252 ]; then
    # Without the locale Wine would stay in code page 1252, and the case would test nothing of its own. The list is
    # read whole first: grep -q ends at the match, and locale, still writing, would die of SIGPIPE and fail the pipe.
    grep -qix "${wine_locale%.UTF-8}.utf8" <<<"$(locale -a)" ||
        fail "the locale $wine_locale is not installed (Debian package locales-all)"
    LC_ALL=$wine_locale wine "$probes/ini_view.exe" >/dev/null 2>&1 || true
    wineserver -w
fi
step() {
    echo "[${SECONDS}s] $*" >&2
}

# ---- Driven as a user would.
start_again() {
    "$program/pkwwin" >>"$work/pkwwin.log" 2>&1 &
    app_pid=$!
}
exit_program() {
    click_twips "$1" 6300 5610 3135 420 # Exit Packwise
    keys_to_window "$(wait_for_window "Info")" Return
    expect_clean_exit
}

step "set-up at the first start"
start_x_session "$work"
start_again
keys_to_window "$(wait_for_window "Notice")" Return # "mIRC is now set up"
main=$(wait_for_window "Packwise for Windows")
for ((setup = 2; setup <= setups; setup++)); do
    # Setup, then its first item: Re-Setup pkw (AutoFind mIRC INI File).
    keys_to_window "$main" alt+s
    for tries in $(seq 50); do
        find_windows --class pkwwin | grep -qvx "$main" && break
        sleep 0.1
    done
    xdotool key --clearmodifiers Return
    # Re-Setup names the list files it deletes and asks first, No the default: Yes.
    keys_to_window "$(wait_for_window "Re-Setup")" y
    keys_to_window "$(wait_for_window "Notice")" Return
done
exit_program "$main"
flag=0
if [ "$flag_from_setup" = yes ]; then
    flag=$(sed -n 4p "$program/pkw1.ini" | tr -d '"\r')
fi

# A list 1 of the user's own: a nickname and the offer's packs, the rest empty (native file names as the picker
# stores them).
list_line() {
    printf '"%s"\r\n' "$@"
}
{
    list_line 2.00 Kestrel "${ini_in_list:-$windows/mirc.ini}" "$flag" 1 1 \
        "[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N" \
        "%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm offering." \
        "#%P% %D% [%F% file(s), %K%kb]"
    packs=0
    while read -r kind first rest; do
        case "$kind" in
        pack)
            # first: its type; rest: its size and description.
            ((packs++ == 0)) || printf '"%s","%s"\r\n' "^DONE^" "^DONE^"
            description=${rest#"${rest%% *}"}
            list_line "$first" "${description# }" "${rest%% *}"
            ;;
        file)
            printf '"%s","%s"\r\n' "$(ended "$rest")" "$first"
            ;;
        esac
    done <<<"$(placed "$list")"
    printf '"%s","%s"\r\n' "^DONE^" "^DONE^"
    for _ in $(seq $((packs + 1)) 22); do
        list_line 0 "" 0
        printf '"%s","%s"\r\n' "^DONE^" "^DONE^"
    done
} >"$program/pkw1.ini"
cp "$program/pkw1.ini" "$work/list.ini"

step "Save"
start_again
if [ "$load_notice" = yes ]; then
    # The list holds files that the client cannot name as they stand: Save will offer them through links.
    keys_to_window "$(wait_for_window "Load")" Return
fi
main=$(wait_for_window "Packwise for Windows")
click_twips "$main" 6300 4590 3135 420 # Save Offer List
# The check before Save shows its window only when it finds something, and then before anything is written.
check_seen=no
shown=$(wait_for_window "(Save|Check Before Saving)")
if [ "$(xdotool getwindowname "$shown")" = "Check Before Saving" ]; then
    check_seen=yes
    case "$check_window" in
    save)
        keys_to_window "$shown" alt+s # Save anyway
        keys_to_window "$(wait_for_window "Save")" Return
        ;;
    cancel)
        keys_to_window "$shown" Escape
        ;;
    *)
        fail "the check before Save found something in case $case_name"
        ;;
    esac
else
    keys_to_window "$shown" Return
fi
exit_program "$main"

# ---- What the client sees.
step "what the client sees"
failures=0
if [ "$check_window" != no ] && [ "$check_seen" = no ]; then
    echo "the check before Save found nothing in case $case_name" >&2
    failures=$((failures + 1))
fi
if [ "$check_window" = cancel ]; then
    # Cancelled at the check: the list file and the client's files are as they were.
    for name in remote.add remote.old offer.dis numofile.dis; do
        [ ! -e "$program/$name" ] || { echo "a cancelled Save wrote $name" >&2; failures=$((failures + 1)); }
    done
    cmp -s "$work/list.ini" "$program/pkw1.ini" || { echo "a cancelled Save wrote pkw1.ini" >&2; failures=$((failures + 1)); }
    [ "$failures" -eq 0 ] || fail "$failures of the client's views differ in case $case_name"
    echo "PASS: the client's view, $case_name"
    exit 0
fi
check() {
    local what=$1 expected=$2 actual=$3
    if ! diff -u --label "expected $what" --label "seen by the client: $what" <(printf '%s\n' "$expected") \
        <(printf '%s\n' "$actual") >"$work/diff"; then
        cat "$work/diff" >&2
        failures=$((failures + 1))
    fi
}
# A failed case shows what Wine said, which is gone with the work folder.
on_failed_command() {
    echo "--- the last lines Wine wrote"
    tail -n 40 "$work/wine.log" 2>/dev/null || true
}
# The probes read files and need no display; only /rpk starts a program with windows.
probe() {
    env -u DISPLAY LC_ALL="$wine_locale" wine "$probes/$1.exe" "${@:2}" 2>>"$work/wine.log"
}

for name in remote.add remote.old offer.dis numofile.dis; do
    [ -f "$program/$name" ] || fail "Save wrote no $name: $(ls "$program")"
done
# The tables hold the client's text in the code page of the prefix's Windows, Windows-1252 unless the case says
# otherwise (registry keys match without regard to case: Wine 8 writes "Codepage").
check "the prefix's ANSI code page" "\"ACP\"=\"$acp\"" \
    "$(sed -n '/^\[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage\]/I,/^\[/p' "$prefix/system.reg" |
        grep -a '^"ACP"=')"
# Save keeps the list as it was prepared, real paths and 8-bit text included.
check "the list file" "$(od -c "$work/list.ini")" "$(od -c "$program/pkw1.ini")"
hold_wine_server
ini=$(client_path "$windows/mirc.ini")
view=$(probe ini_view "$ini")
original=$(probe ini_view "$(client_path "$work/original.ini")")
echo "--- mirc.ini as the client sees it" >&2
printf '%s\n' "$view" >&2

check "sections of mirc.ini" "${sections//|/$'\n'}" "$(grep -a '^section ' <<<"$view")"
check "aliases" "$(placed "$aliases")" "$(grep -ai '^entry \[aliases\] ' <<<"$view" || true)"
check "options" "$options" "$(grep -ai '^entry \[options\] ' <<<"$view" || true)"
untouched() {
    grep -a '^entry ' | grep -avi '^entry \[\(aliases\|options\)\] ' || true
}
check "sections that set-up leaves alone" "$(untouched <<<"$original")" "$(untouched <<<"$view")"
check "faults in mirc.ini" "" "$(grep -a '^!' <<<"$view" || true)"

for name in remote.add remote.old; do
    expected=$remote_add
    [ "$name" = remote.old ] && expected=$remote_old
    check "$name" "$(placed "$expected")" "$(probe ini_view "$(client_path "$program/$name")")"
done

# The Linux file that Wine opens for a path as the client names it: its drive leads through the prefix's
# dosdevices (z: to /, c: to drive_c); the names are text of its code page, and Wine finds each one without regard to
# case.
native_of() {
    local path=$1 letter=${1:0:1} native part entry found name rest=${1:3}
    native="$prefix/dosdevices/${letter,,}:"
    # A UNC path leads through dosdevices/unc/; "/" parts names as "\" does.
    if [ "${path:0:2}" = '\\' ]; then
        native="$prefix/dosdevices/unc" rest=${path:2}
    fi
    IFS='\' read -ra parts <<<"$(printf '%s' "$rest" | iconv -f "CP$acp" -t UTF-8 | tr / '\\')"
    for part in "${parts[@]}"; do
        found=$native/$part
        if [ ! -e "$found" ]; then
            for entry in "$native"/* "$native"/.*; do
                name=${entry##*/}
                if [ "${name,,}" = "${part,,}" ]; then
                    found=$entry
                fi
            done
        fi
        native=$found
    done
    printf '%s' "$native"
}
# Every named file opens, with the size Linux gives the file (a link's target) it names.
opened() {
    local line path size native linux
    while read -r line; do
        path=${line#path }
        size=${path##* }
        path=${path% *}
        native=$(native_of "${path% error}")
        linux=$(stat -L -c %s "$native" 2>&1 || true)
        if [ "$path" != "${path% error}" ]; then
            printf '%s does not open (error %s); Linux: %s\n' "${path% error}" "$size" "$linux"
        elif [ "$size" != "$linux" ]; then
            printf '%s opens with %s bytes; Linux: %s\n' "$path" "$size" "$linux"
        else
            printf '%s\n' "$path"
        fi
    done | LC_ALL=C sort -u
}
sorted() {
    printf '%s\n' "$1" | LC_ALL=C sort
}
by_aliases=$(probe named_paths "$ini" aliases)
by_rules=$(probe named_paths "$(client_path "$program/remote.add")" rules)
check "files the aliases name" "$(sorted "$(placed "${named_by_aliases//|/$'\n'}")")" \
    "$(grep -a '^path ' <<<"$by_aliases" | opened)"
check "files the SEND rules name" "$(sorted "$(placed "${named_by_rules//|/$'\n'}")")" \
    "$(grep -a '^path ' <<<"$by_rules" | opened)"
# Each opens as the file it names, not another one beside it of the same size: its first bytes are its Linux file's.
other_files() {
    local line rest hex path linux
    while read -r line; do
        rest=${line#path }
        [[ $rest == *" error "* ]] && continue
        hex=${rest##* } rest=${rest% *}
        path=${rest% *}
        linux=$(head -c 16 "$(native_of "$path")" 2>/dev/null | od -An -tx1 | tr -d ' \n')
        [ "$hex" = "$linux" ] || printf '%s opens another file: %s; Linux: %s\n' "$path" "$hex" "$linux"
    done | LC_ALL=C sort -u
}
first_bytes=$(probe named_paths "$(client_path "$program/remote.add")" rules first-bytes)
check "files the SEND rules open, by their first bytes" "" "$(grep -a '^path ' <<<"$first_bytes" | other_files)"
# No named path holds |, $, % or a byte outside the code page (a blank has split it, and its parts do not open).
check "unsafe paths" "" "$(printf '%s\n' "$by_aliases" "$by_rules" | grep -a '^!' | LC_ALL=C sort -u || true)"
check "links in send/" "$(sorted "$(ended "$(placed "$links")")")" \
    "$(cd "$program" && if [ -d send ]; then find send -type l -printf '%p -> %l\n' | LC_ALL=C sort; fi)"

# What the client shows of the offer's text, decoded in its code page.
if [ -n "$offer_dis" ]; then
    check "offer.dis" "$(placed "$offer_dis")" "$(tr -d '\r' <"$program/offer.dis")"
    check "offer.dis as the client shows it" "$shown_offer" "$(probe shown_text "$(client_path "$program/offer.dis")")"
    check "the XDCC LIST rule as the client shows it" "$shown_rule" \
        "$(probe shown_text "$(client_path "$program/remote.add")" $shown_rule_key)"
fi

# /rpk starts the native program, which shows its window on the display the client runs on: Wine passes no
# QT_ variable on to a native program (it hands it over renamed WINEQT_...), so it takes the platform's default.
# The program is found by its executable and ended by its process id.
started_by() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        [ "$(readlink "$exe" 2>/dev/null)" = "$1" ] && { exe=${exe#/proc/}; echo "${exe%/exe}"; return 0; }
    done
    return 1
}
run=$(LC_ALL=$wine_locale wine "$probes/run_rpk.exe" "$ini" 2>>"$work/wine.log" || true)
check "/rpk" "$(placed "run @P@pkwwin 33")" "$run"
if [ "${run##* }" = 33 ]; then
    for tries in $(seq 100); do
        started_pid=$(started_by "$(realpath "$program/pkwwin")") && break
        sleep 0.1
    done
fi
if [ -z "$started_pid" ]; then
    echo "/rpk started no pkwwin" >&2
    failures=$((failures + 1))
else
    wait_for_window "Packwise for Windows" >/dev/null
    # The links that Save placed are in place: loading the list again has nothing to report.
    if [ -n "$(find_windows --name '^Load$')" ]; then
        echo "the list's links were reported again after Save placed them" >&2
        failures=$((failures + 1))
    fi
    kill "$started_pid"
    wait_for_exit "$started_pid"
    started_pid=
fi
step "done"

if [ "$failures" -ne 0 ]; then
    on_failed_command >&2
    fail "$failures of the client's views differ in case $case_name"
fi
echo "PASS: the client's view, $case_name"
