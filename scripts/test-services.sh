#!/usr/bin/env bash
# Throwaway services for the test run: a PostgreSQL 15 cluster in a temporary
# folder, reachable only through a socket in that folder, trust auth. The
# tests work as the server does: through an owner account without superuser
# rights (VIVUR_PG_USER) and a confined client role (VIVUR_PG_CLIENT_USER),
# with its all-rows role (VIVUR_PG_CLIENT_ALL_ROWS_USER), prepared by scripts/pg-client-role.sql; the superuser (VIVUR_PG_ADMIN_USER)
# is only for tests that need one.
#   eval "$(scripts/test-services.sh start)"   prints export lines
#   scripts/test-services.sh stop              stops it, removes the folder
# A start in a shell that already holds the exports of running services of
# this script (the same run) prints those exports again and starts nothing
# new; only a service that is gone is started afresh.
# With CI=true a server that cannot be started fails the run: the printed
# text then ends the calling shell with a non-zero status.
set -uo pipefail

PGBIN="${VIVUR_PG_BIN:-/usr/lib/postgresql/15/bin}"
HERE="$(cd "$(dirname "$0")" && pwd)"
OWNER_ROLE=vivur_owner
CLIENT_ROLE=vivur_client
CLIENT_ALL_ROLE=vivur_client_all

as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# Prints the exports a running service of this run left in its folder:
# true when the folder is ours, the service answers and the exports exist.
reuse() {
  local dir="$1" pattern="$2" alive="$3"
  [ -n "$dir" ] && [ -d "$dir" ] && [ -f "$dir/exports" ] || return 1
  case "$dir" in $pattern) ;; *) return 1 ;; esac
  "$alive" "$dir" || return 1
  cat "$dir/exports"
}

# Prints the export lines and keeps them for a later start of the same run.
emit() {
  local dir="$1"
  shift
  printf '%s\n' "$@" >"$dir/exports"
  cat "$dir/exports"
}

pid_alive() { [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

fail_start() {
  echo "test-services: $1" >&2
  if [ -n "${dir:-}" ]; then rm -rf "$dir"; fi
  if [ "${CI:-}" = "true" ]; then
    echo "echo 'test-services: PostgreSQL could not be started' >&2; exit 1"
    exit 1
  fi
  exit 0
}

pg_alive() { as_pg "$PGBIN/pg_ctl" -D "$1/data" status >/dev/null 2>&1; }

start() {
  reuse "${VIVUR_PG_DIR:-}" '/tmp/vivur-pg.*' pg_alive && return
  [ -x "$PGBIN/initdb" ] || fail_start "no PostgreSQL binaries in $PGBIN"
  dir="$(mktemp -d /tmp/vivur-pg.XXXXXX)" || fail_start "mktemp failed"
  chmod 755 "$dir"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir" || fail_start "chown failed"; fi
  as_pg "$PGBIN/initdb" -D "$dir/data" -U postgres -A trust --auth-host=reject \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || fail_start "initdb failed (see $dir/initdb.log)"
  port=$(( 20000 + RANDOM % 20000 ))
  as_pg "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses='' -k $dir -p $port -c fsync=off -c max_connections=200" \
    start >/dev/null 2>&1 || fail_start "pg_ctl start failed (see $dir/server.log)"
  as_pg "$PGBIN/psql" -X -q -h "$dir" -p "$port" -U postgres -d template1 \
    -v owner="$OWNER_ROLE" -v client="$CLIENT_ROLE" -v client_all="$CLIENT_ALL_ROLE" <"$HERE/pg-client-role.sql" >"$dir/roles.log" 2>&1 || {
    as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1
    fail_start "the roles could not be created (see $dir/roles.log)"
  }
  # The database templates the run's test programs share (DbTesting::RunTemplates).
  mkdir -m 700 "$dir/shared" || fail_start "mkdir failed"
  emit "$dir" \
    "export VIVUR_PG_DIR='$dir'" \
    "export VIVUR_TEST_SHARED_DIR='$dir/shared'" \
    "export VIVUR_PG_HOST='$dir'" \
    "export VIVUR_PG_PORT='$port'" \
    "export VIVUR_PG_USER='$OWNER_ROLE'" \
    "export VIVUR_PG_CLIENT_USER='$CLIENT_ROLE'" \
    "export VIVUR_PG_CLIENT_ALL_ROWS_USER='$CLIENT_ALL_ROLE'" \
    "export VIVUR_PG_ADMIN_USER='postgres'"
}

stop() {
  local dir="${VIVUR_PG_DIR:-}"
  [ -n "$dir" ] && [ -d "$dir" ] || exit 0
  case "$dir" in /tmp/vivur-pg.*) ;; *) echo "test-services: refusing to remove $dir" >&2; exit 1 ;; esac
  as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}


# A private CUPS for the print tests: configuration, spool, logs and socket
# in a temporary folder (CUPS_SERVER names the socket), one cups-pdf queue
# "vivur-pdf" writing into that folder's out/ (the default printer), a
# PostScript queue "vivur-ps" with a few papers, no custom sizes and the
# other landscape rotation (its jobs land in out/ too), and "vivur-tofile",
# a queue whose device is a file (/dev/null). cups-pdf reads its settings
# only from /etc/cups, from a file named after the queue's device URI: that
# one file is made for the run and removed with the rest.
cups_fail() {
  echo "test-services: $1" >&2
  if [ -n "${cdir:-}" ]; then
    [ -f "$cdir/cupsd.pid" ] && kill "$(cat "$cdir/cupsd.pid")" 2>/dev/null
    [ -f "$cdir/cups-pdf-conf" ] && rm -f "$(cat "$cdir/cups-pdf-conf")"
    rm -rf "$cdir"
  fi
  if [ "${CI:-}" = "true" ]; then
    echo "echo 'test-services: CUPS could not be started' >&2; exit 1"
    exit 1
  fi
}

cups_alive() { pid_alive "$1/cupsd.pid" && [ -S "$1/cups.sock" ]; }

start_cups() {
  reuse "${VIVUR_CUPS_DIR:-}" '/tmp/vivur-cups.*' cups_alive && return
  local cupsd=/usr/sbin/cupsd ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  [ -x "$cupsd" ] || { cups_fail "no cupsd"; return; }
  [ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || { cups_fail "no cups-pdf"; return; }
  cdir="$(mktemp -d /tmp/vivur-cups.XXXXXX)" || { cups_fail "mktemp failed"; return; }
  chmod 755 "$cdir"
  mkdir -p "$cdir/ppd" "$cdir/spool/tmp" "$cdir/cache" "$cdir/state" "$cdir/log" "$cdir/out" "$cdir/cups-pdf-spool"
  chmod 1777 "$cdir/out" "$cdir/spool/tmp"
  cat >"$cdir/cupsd.conf" <<CONF
Listen $cdir/cups.sock
LogLevel warn
MaxLogSize 0
WebInterface No
Browsing No
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$cdir/cups-files.conf" <<CONF
ServerRoot $cdir
RequestRoot $cdir/spool
TempDir $cdir/spool/tmp
CacheDir $cdir/cache
StateDir $cdir/state
ErrorLog $cdir/log/error_log
AccessLog $cdir/log/access_log
PageLog $cdir/log/page_log
Sandboxing Relaxed
FileDevice Yes
CONF
  local qid="vivur-${cdir##*.}"
  echo "/etc/cups/cups-pdf-$qid.conf" >"$cdir/cups-pdf-conf"
  cat >"/etc/cups/cups-pdf-$qid.conf" 2>/dev/null <<CONF || { cups_fail "cannot write /etc/cups/cups-pdf-$qid.conf"; return; }
Out $cdir/out
AnonDirName $cdir/out
Spool $cdir/cups-pdf-spool
Log $cdir/log
Grp root
LogType 1
CONF
  # The queue's PPD: cups-pdf's own, able to take a two-sided setting.
  { cat "$ppd"; cat <<'PPD'
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: ""
*Duplex DuplexNoTumble/Long Edge: ""
*Duplex DuplexTumble/Short Edge: ""
*CloseUI: *Duplex
PPD
  } >"$cdir/vivur-pdf.ppd"
  # A PostScript printer offering five papers and nothing custom.
  cat >"$cdir/vivur-ps.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VIVURPS.PPD"
*Manufacturer: "VivUR"
*Product: "(VivUR Test PostScript)"
*ModelName: "VivUR Test PostScript"
*ShortNickName: "VivUR Test PostScript"
*NickName: "VivUR Test PostScript"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Minus90
*TTRasterizer: Type42
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize Legal/Legal: "<</PageSize[612 1008]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion Legal/Legal: "<</PageSize[612 1008]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea Letter/Letter: "0 0 612 792"
*ImageableArea Legal/Legal: "0 0 612 1008"
*ImageableArea A5/A5: "0 0 420 595"
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea A3/A3: "0 0 842 1191"
*DefaultPaperDimension: A4
*PaperDimension Letter/Letter: "612 792"
*PaperDimension Legal/Legal: "612 1008"
*PaperDimension A5/A5: "420 595"
*PaperDimension A4/A4: "595 842"
*PaperDimension A3/A3: "842 1191"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
PPD
  "$cupsd" -t -c "$cdir/cupsd.conf" -s "$cdir/cups-files.conf" >"$cdir/log/cupsd.out" 2>&1 \
    || { cups_fail "cupsd refused its configuration: $(cat "$cdir/log/cupsd.out")"; return; }
  # In the foreground of a detached process, so that its pid is ours to stop.
  setsid "$cupsd" -f -c "$cdir/cupsd.conf" -s "$cdir/cups-files.conf" </dev/null >>"$cdir/log/cupsd.out" 2>&1 &
  echo $! >"$cdir/cupsd.pid"
  # A busy machine (a full parallel test run) can take many seconds.
  for _ in $(seq 1200); do
    [ -S "$cdir/cups.sock" ] && break
    pid_alive "$cdir/cupsd.pid" || break
    sleep 0.1
  done
  [ -S "$cdir/cups.sock" ] || { cups_fail "cupsd did not open its socket (see $cdir/log)"; return; }
  CUPS_SERVER="$cdir/cups.sock" lpadmin -p vivur-pdf -E -v "cups-pdf:/$qid" -P "$cdir/vivur-pdf.ppd" \
    >>"$cdir/log/cupsd.out" 2>&1 || { cups_fail "lpadmin failed (see $cdir/log)"; return; }
  # Files are named after the job title, not a title inside the document.
  CUPS_SERVER="$cdir/cups.sock" lpadmin -p vivur-pdf -o TitlePref=1 >>"$cdir/log/cupsd.out" 2>&1
  CUPS_SERVER="$cdir/cups.sock" lpadmin -p vivur-ps -E -v "cups-pdf:/$qid" -P "$cdir/vivur-ps.ppd" \
    -D "VivUR test PostScript" -L "Test room" -o TitlePref=1 >>"$cdir/log/cupsd.out" 2>&1 \
    || { cups_fail "lpadmin failed for vivur-ps (see $cdir/log)"; return; }
  CUPS_SERVER="$cdir/cups.sock" lpadmin -p vivur-tofile -E -v "file:///dev/null" -P "$cdir/vivur-ps.ppd" \
    >>"$cdir/log/cupsd.out" 2>&1 || { cups_fail "lpadmin failed for vivur-tofile (see $cdir/log)"; return; }
  CUPS_SERVER="$cdir/cups.sock" lpadmin -d vivur-pdf >>"$cdir/log/cupsd.out" 2>&1
  emit "$cdir" \
    "export VIVUR_CUPS_DIR='$cdir'" \
    "export CUPS_SERVER='$cdir/cups.sock'" \
    "export VIVUR_CUPS_PRINTER='vivur-pdf'" \
    "export VIVUR_CUPS_OUT='$cdir/out'"
}

stop_cups() {
  local cdir="${VIVUR_CUPS_DIR:-}"
  [ -n "$cdir" ] && [ -d "$cdir" ] || return 0
  case "$cdir" in /tmp/vivur-cups.*) ;; *) echo "test-services: refusing to remove $cdir" >&2; return 1 ;; esac
  [ -f "$cdir/cupsd.pid" ] && kill "$(cat "$cdir/cupsd.pid")" 2>/dev/null
  [ -f "$cdir/cups-pdf-conf" ] && rm -f "$(cat "$cdir/cups-pdf-conf")"
  for _ in $(seq 50); do [ -f "$cdir/cupsd.pid" ] && kill -0 "$(cat "$cdir/cupsd.pid")" 2>/dev/null || break; sleep 0.1; done
  rm -rf "$cdir"
}

# Two SMTP servers for the mail tests (scripts/smtp-test-server.py, on
# aiosmtpd): STARTTLS with AUTH on one port, implicit TLS on another, both
# on loopback with a certificate made here by a CA made here (the tests
# trust that CA through VIVUR_SMTP_CA). Messages land in the spool folder.
# The user name is an address, as the mail settings' user name is also the
# sender's address.
smtp_fail() {
  echo "test-services: $1" >&2
  if [ -n "${sdir:-}" ]; then
    [ -f "$sdir/smtp.pid" ] && kill "$(cat "$sdir/smtp.pid")" 2>/dev/null
    rm -rf "$sdir"
  fi
  if [ "${CI:-}" = "true" ]; then
    echo "echo 'test-services: the SMTP servers could not be started' >&2; exit 1"
    exit 1
  fi
}

smtp_alive() { pid_alive "$1/smtp.pid"; }

start_smtp() {
  reuse "${VIVUR_SMTP_DIR:-}" '/tmp/vivur-smtp.*' smtp_alive && return
  local py=/usr/bin/python3
  [ -x "$py" ] && "$py" -c 'import aiosmtpd' 2>/dev/null || { smtp_fail "no python3-aiosmtpd"; return; }
  command -v openssl >/dev/null || { smtp_fail "no openssl"; return; }
  sdir="$(mktemp -d /tmp/vivur-smtp.XXXXXX)" || { smtp_fail "mktemp failed"; return; }
  mkdir -p "$sdir/spool"
  {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=VivUR test CA" \
      -keyout "$sdir/ca.key" -out "$sdir/ca.pem" &&
    openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
      -keyout "$sdir/server.key" -out "$sdir/server.csr" &&
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' >"$sdir/san.ext" &&
    openssl x509 -req -in "$sdir/server.csr" -CA "$sdir/ca.pem" -CAkey "$sdir/ca.key" \
      -CAcreateserial -days 2 -extfile "$sdir/san.ext" -out "$sdir/server.pem"
  } >"$sdir/openssl.log" 2>&1 || { smtp_fail "openssl failed (see $sdir/openssl.log)"; return; }
  # The throwaway password of this run, for the loopback test server only.
  local password port tls_port attempt up=""
  password="$(openssl rand -hex 12)"
  # The server writes its ready file once both listeners accept; it exits
  # at once when a port is taken, and then two other ports are tried. The
  # wait is long: under a full parallel test run the interpreter and its
  # imports can take many seconds to load.
  for attempt in 1 2 3; do
    port=$(( 40000 + RANDOM % 10000 ))
    tls_port=$(( port + 1 ))
    rm -f "$sdir/ready"
    setsid "$py" "$HERE/smtp-test-server.py" "$sdir/spool" "$sdir/server.pem" "$sdir/server.key" \
      vivur-test@example.com "$password" "$port" "$tls_port" "$sdir/ready" \
      </dev/null >>"$sdir/server.log" 2>&1 &
    echo $! >"$sdir/smtp.pid"
    for _ in $(seq 1200); do
      [ -f "$sdir/ready" ] && { up=1; break; }
      smtp_alive "$sdir" || break
      sleep 0.1
    done
    [ -n "$up" ] && break
    kill "$(cat "$sdir/smtp.pid")" 2>/dev/null
  done
  if [ -z "$up" ]; then
    tail -n 20 "$sdir/server.log" >&2
    smtp_fail "the SMTP servers did not listen"
    return
  fi
  # The exports hold the run's throwaway password: readable by us only.
  (umask 077; : >"$sdir/exports")
  emit "$sdir" \
    "export VIVUR_SMTP_DIR='$sdir'" \
    "export VIVUR_SMTP_HOST='127.0.0.1'" \
    "export VIVUR_SMTP_PORT='$port'" \
    "export VIVUR_SMTPS_PORT='$tls_port'" \
    "export VIVUR_SMTP_CA='$sdir/ca.pem'" \
    "export VIVUR_SMTP_USER='vivur-test@example.com'" \
    "export VIVUR_SMTP_PASSWORD='$password'" \
    "export VIVUR_SMTP_SPOOL='$sdir/spool'"
}

stop_smtp() {
  local sdir="${VIVUR_SMTP_DIR:-}"
  [ -n "$sdir" ] && [ -d "$sdir" ] || return 0
  case "$sdir" in /tmp/vivur-smtp.*) ;; *) echo "test-services: refusing to remove $sdir" >&2; return 1 ;; esac
  [ -f "$sdir/smtp.pid" ] && kill "$(cat "$sdir/smtp.pid")" 2>/dev/null
  rm -rf "$sdir"
}

case "${1:-}" in
  start) start; start_cups; start_smtp ;;
  stop) stop_smtp; stop_cups; stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
