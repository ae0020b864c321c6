#!/usr/bin/env bash
# Drives the real program in a real X server (Xvfb with a small window
# manager) through keyboard and mouse, as a user would.
# Usage: EndToEndTest.sh BIN_DIR
set -u
# The program runs on the real X server this script starts, not offscreen.
unset QT_QPA_PLATFORM

bin=$1
main_title='^Тавелин v.1.1 \(quarlen version\)$'
passed=0
failed=0
xvfb_pid=""
wm_pid=""
app_pid=""
work=""

say() { printf '%s\n' "$*"; }

start_display() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
    read -r _ xvfb_pid <&3
    read -r display <&3
    export DISPLAY=":$display"
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    # The pointer waits in a corner, away from the program's windows: one resting
    # over a button would bring up its tooltip, a window of the program's own.
    xdotool mousemove 0 0
    # The window manager is up once it announces its desktops.
    for _ in $(seq 1 300); do
        xdotool get_num_desktops >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The access keys are Russian letters. They are bound to free key codes
    # before the program starts, so that xdotool need not remap a key code
    # for each press, which the program may see too late.
    local free
    free=($(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }' | head -n 3))
    xmodmap -e "keycode ${free[0]} = Cyrillic_ve Cyrillic_VE" \
            -e "keycode ${free[1]} = Cyrillic_er Cyrillic_ER" \
            -e "keycode ${free[2]} = Cyrillic_sha Cyrillic_SHA"
}

stop_display() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    app_pid="" wm_pid="" xvfb_pid=""
}
trap stop_display EXIT

# Conditions are polled for up to 30 s: a loaded machine may be slow, never wrong.

# wait_for_window TITLE_REGEX: prints the window id once it is visible.
wait_for_window() {
    local id
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_for_focus WINDOW: until the X server's input focus is on it.
wait_for_focus() {
    for _ in $(seq 1 300); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# program_windows: how many of the program's windows are on the screen, menus
# (which have no title) included.
program_windows() {
    xdotool search --onlyvisible --class '^tavelin$' 2>/dev/null | wc -l
}

# wait_for_windows [-ge|-eq] COUNT: until at least (or exactly) COUNT of them
# are on the screen.
wait_for_windows() {
    local test=-ge
    if [ $# -eq 2 ]; then test=$1; shift; fi
    for _ in $(seq 1 300); do
        [ "$(program_windows)" "$test" "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_for_exit: the program's exit code, or 124 when it does not end in time.
wait_for_exit() {
    for _ in $(seq 1 300); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid"
            local code=$?
            app_pid=""
            return $code
        fi
        sleep 0.1
    done
    return 124
}

start_program() {
    (cd "$work" && exec "$bin/tavelin") >"$work/program.log" 2>&1 &
    app_pid=$!
}

# click WINDOW X Y: a left click at client coordinates of the main window,
# which are measured below its menu bar. The program takes the X server's
# events in order and handles a click at once, so the keys typed after it
# reach what the click focused.
menu_bar=0
click() {
    xdotool mousemove --window "$1" "$2" $(($3 + menu_bar)) click 1
}

fresh_store() {
    work=$(mktemp -d)
    (cd "$work" && "$bin/tavelin-store" create --sample >/dev/null)
}

# Waits for the main window and activates it; sets main_id and menu_bar.
main_id=""
main_window() {
    main_id=$(wait_for_window "$main_title") || return 1
    xdotool windowactivate --sync "$main_id" 2>/dev/null
    # Keys go to the window with the X server's input focus, which a window
    # manager still starting up may have left on none (PointerRoot): given to
    # the main window, it is waited for.
    xdotool windowfocus "$main_id" 2>/dev/null
    wait_for_focus "$main_id" || { say "the main window did not get the keyboard"; return 1; }
    local height
    height=$(xdotool getwindowgeometry "$main_id" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    menu_bar=$((height - 515))
}

check() {
    local name=$1
    shift
    if "$@"; then
        say "PASS   : $name"
        passed=$((passed + 1))
    else
        say "FAIL!  : $name"
        say "         with the keyboard: «$(xdotool getwindowfocus getwindowname 2>&1)»"
        local id
        for id in $(xdotool search --onlyvisible --class '^tavelin$' 2>/dev/null); do
            say "         on the screen: «$(xdotool getwindowname "$id")» $(xdotool getwindowgeometry "$id" | tr -s '\n ' ' ')"
        done
        [ -n "$work" ] && [ -f "$work/program.log" ] && sed 's/^/         /' "$work/program.log"
        failed=$((failed + 1))
    fi
    stop_display
    [ -n "$work" ] && rm -rf "$work"
    work=""
}

without_store_the_program_says_so_and_exits_1() {
    start_display
    work=$(mktemp -d)
    start_program
    wait_for_window '^Application Error$' >/dev/null || { say "no Application Error box"; return 1; }
    if xdotool search --onlyvisible --name "$main_title" >/dev/null 2>&1; then
        say "the main window was shown"
        return 1
    fi
    xdotool key Return
    wait_for_exit
    local code=$?
    [ "$code" -eq 1 ] || { say "exit code $code"; return 1; }
}

a_person_added_and_saved_is_in_the_store() {
    start_display
    fresh_store
    start_program
    main_window || { say "no main window"; return 1; }
    local id=$main_id
    click "$id" 629 408          # Добавить: a new row, the name cell takes the typing
    xdotool type --delay 20 "Maria"
    click "$id" 482 30           # the box of measurement A
    xdotool type --delay 20 "33"
    click "$id" 557 408          # Сохранить
    click "$id" 125 458          # Выход
    wait_for_window '^Внимание!$' >/dev/null || { say "no exit confirmation"; return 1; }
    xdotool key Return           # OK is the default button
    wait_for_exit
    local code=$?
    [ "$code" -eq 0 ] || { say "exit code $code"; return 1; }
    (cd "$work" && "$bin/tavelin-store" list) | grep 'Maria' | grep -q '33' ||
        { say "Maria with A = 33 is not stored"; (cd "$work" && "$bin/tavelin-store" list); return 1; }
}

a_sheet_opened_from_the_menu_computes_and_closing_says_goodbye() {
    start_display
    fresh_store
    start_program
    main_window || { say "no main window"; return 1; }
    local id=$main_id
    # "&Виды выкроек" → "&Рубаха" → "&Шенс" by their access keys, each
    # pressed once the menu it opens is on the screen. Both "&Виды выкроек" and "&Выход" answer to Alt+В;
    # the first press goes to the first of them.
    local menus
    menus=$(program_windows)
    xdotool key --clearmodifiers alt+Cyrillic_ve
    wait_for_windows $((menus + 1)) || { say "the menu did not open"; return 1; }
    xdotool key Cyrillic_er
    wait_for_windows $((menus + 2)) || { say "the submenu did not open"; return 1; }
    xdotool key Cyrillic_sha
    local sheet
    sheet=$(wait_for_window '^Рубаха, шенс$') || { say "the chainse window did not open"; return 1; }
    xdotool mousemove --window "$sheet" 119 384 click 1    # Показать размеры
    # The farewell is asked for after the click: once it is on the screen the
    # show action is over, and an error box it raised was shown before it.
    # Alt+F4 goes to whichever window has the keyboard, which the sheet may still
    # hold after the window manager has activated the main window.
    xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool windowfocus "$id" 2>/dev/null
    wait_for_focus "$id" || { say "the main window did not get the keyboard back"; return 1; }
    xdotool key alt+F4
    wait_for_window '^Внимание!$' >/dev/null || { say "no farewell"; return 1; }
    if xdotool search --onlyvisible --name '^Tavelin$' >/dev/null 2>&1; then
        say "the show action reported an error"
        return 1
    fi
    xdotool key Return
    wait_for_exit
    local code=$?
    [ "$code" -eq 0 ] || { say "exit code $code"; return 1; }
}

# "&Виды выкроек" and "&Выход" share Alt+В: pressing it again only moves the
# highlight, it never asks to exit.
a_second_alt_ve_does_not_ask_to_exit() {
    start_display
    fresh_store
    start_program
    main_window || { say "no main window"; return 1; }
    local windows
    windows=$(program_windows)
    # Each key once the program has answered the one before where it shows: the
    # menu opens, or closes and leaves its title highlighted.
    xdotool key --clearmodifiers alt+Cyrillic_ve
    wait_for_windows -eq $((windows + 1)) || { say "the menu did not open"; return 1; }
    xdotool key Escape
    wait_for_windows -eq "$windows" || { say "the menu did not close"; return 1; }
    xdotool key Escape           # the menu bar lets go of the keyboard
    xdotool key --clearmodifiers alt+Cyrillic_ve
    wait_for_windows -eq $((windows + 1)) || { say "the menu did not open again"; return 1; }
    xdotool key Escape
    wait_for_windows -eq "$windows" || { say "the menu did not close again"; return 1; }
    xdotool key --clearmodifiers alt+Cyrillic_ve   # again: the highlight moves on to «Выход»
    # Once more, it goes back to «Виды выкроек» and opens it: once that menu is on
    # the screen, the press before has been answered. An exit confirmation would
    # have been shown by then, and would keep this press from the menu bar.
    xdotool key --clearmodifiers alt+Cyrillic_ve
    local opened=0
    wait_for_windows -eq $((windows + 1)) || opened=1
    if xdotool search --onlyvisible --name '^Внимание!$' >/dev/null 2>&1; then
        say "the exit confirmation was shown"
        return 1
    fi
    [ "$opened" -eq 0 ] || { say "the menu did not open once more"; return 1; }
    kill -0 "$app_pid" 2>/dev/null || { say "the program ended"; return 1; }
}

an_unsaved_change_is_gone_after_exit() {
    start_display
    fresh_store
    cp "$work/spisok.mdb" "$work/before.mdb"
    start_program
    main_window || { say "no main window"; return 1; }
    local id=$main_id
    click "$id" 482 30
    xdotool key ctrl+a
    xdotool type --delay 20 "99"
    click "$id" 125 458          # Выход, without saving
    wait_for_window '^Внимание!$' >/dev/null || { say "no exit confirmation"; return 1; }
    xdotool key Return
    wait_for_exit
    local code=$?
    [ "$code" -eq 0 ] || { say "exit code $code"; return 1; }
    cmp -s "$work/spisok.mdb" "$work/before.mdb" || { say "the store changed"; return 1; }
}

the_splash_is_on_the_screen_while_the_windows_are_made() {
    start_display
    work=$(mktemp -d)
    "$bin/SplashOnScreenTest" >"$work/program.log" 2>&1
}

check "the splash is on the screen while the windows are made" the_splash_is_on_the_screen_while_the_windows_are_made
check "no store: Application Error and exit code 1" without_store_the_program_says_so_and_exits_1
check "a person added through the window is stored" a_person_added_and_saved_is_in_the_store
check "a sheet from the menu, then the farewell" a_sheet_opened_from_the_menu_computes_and_closing_says_goodbye
check "an unsaved change is lost on exit" an_unsaved_change_is_gone_after_exit
check "a second Alt+В does not ask to exit" a_second_alt_ve_does_not_ask_to_exit

say "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
