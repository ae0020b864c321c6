#!/bin/sh
# Validates the AppStream entry as strictly as appstreamcli can, and fails
# on every finding but one: the application ID keeps the capital of its last
# part, as the desktop entry's naming of application IDs has it, which
# AppStream only advises against.
# MetainfoTest.sh METAINFO
report=$(appstreamcli validate --pedantic --no-net "$1") || { echo "$report"; exit 1; }
findings=$(printf '%s\n' "$report" | grep -E '^[EWIP]: ' | grep -v -F ' cid-contains-uppercase-letter ')
[ -z "$findings" ] || { echo "$report"; exit 1; }
echo "$report"
