#!/usr/bin/env bash
# Test of scripts/test-services.sh: a start in a shell that holds the
# exports of the same run reuses the running services; a service that is
# gone is started afresh; a fresh shell (another run) gets services of its
# own. Runs outside the calling run's services (their exports are dropped),
# and stops only what it started.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
svc="$here/../test-services.sh"
unset VIVUR_PG_DIR VIVUR_PG_HOST VIVUR_PG_PORT VIVUR_PG_USER VIVUR_PG_CLIENT_USER VIVUR_PG_CLIENT_ALL_ROWS_USER VIVUR_PG_ADMIN_USER \
  VIVUR_CUPS_DIR CUPS_SERVER VIVUR_CUPS_PRINTER VIVUR_CUPS_OUT VIVUR_SMTP_DIR VIVUR_SMTP_HOST VIVUR_SMTP_PORT \
  VIVUR_SMTPS_PORT VIVUR_SMTP_CA VIVUR_SMTP_USER VIVUR_SMTP_PASSWORD VIVUR_SMTP_SPOOL

failures=0
check() {  # name, condition...
  local name="$1"
  shift
  if "$@"; then echo "ok: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}
stop_run() { (eval "$1"; "$svc" stop); }

first="$("$svc" start)" || { echo "FAIL: start"; exit 1; }
eval "$first"
if [ -z "${VIVUR_PG_DIR:-}" ]; then
  echo "skip: PostgreSQL cannot be started here"
  stop_run "$first"
  exit 0
fi
pg_dir="$VIVUR_PG_DIR" pg_port="$VIVUR_PG_PORT" cups_dir="${VIVUR_CUPS_DIR:-}" smtp_dir="${VIVUR_SMTP_DIR:-}"

again="$("$svc" start)"
check "a second start of the same run prints the same exports" [ "$again" = "$first" ]
check "the run's PostgreSQL still answers" \
  "${VIVUR_PG_BIN:-/usr/lib/postgresql/15/bin}/pg_isready" -q -h "$VIVUR_PG_HOST" -p "$VIVUR_PG_PORT"

# Another run: a shell without the exports gets services of its own.
other="$(env -u VIVUR_PG_DIR -u VIVUR_CUPS_DIR -u VIVUR_SMTP_DIR "$svc" start)"
other_dir="$(sed -n "s/^export VIVUR_PG_DIR='\(.*\)'$/\1/p" <<<"$other")"
check "another run gets a cluster of its own" [ -n "$other_dir" -a "$other_dir" != "$pg_dir" ]
stop_run "$other"
check "stopping the other run leaves this one's folder" [ -d "$pg_dir" ]

# A service that is gone is started again; the others are kept.
pg_ctl=("${VIVUR_PG_BIN:-/usr/lib/postgresql/15/bin}/pg_ctl" -D "$pg_dir/data" -m fast -w stop)
if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "${pg_ctl[@]}"; else "${pg_ctl[@]}"; fi >/dev/null 2>&1
restarted="$("$svc" start)"
new_dir="$(sed -n "s/^export VIVUR_PG_DIR='\(.*\)'$/\1/p" <<<"$restarted")"
check "a stopped cluster is replaced by a new one" [ -n "$new_dir" -a "$new_dir" != "$pg_dir" ]
if [ -n "$cups_dir" ]; then
  check "the running CUPS is kept" grep -qF "export VIVUR_CUPS_DIR='$cups_dir'" <<<"$restarted"
fi
if [ -n "$smtp_dir" ]; then
  check "the running SMTP servers are kept" grep -qF "export VIVUR_SMTP_DIR='$smtp_dir'" <<<"$restarted"
fi
rm -rf "$pg_dir"
stop_run "$restarted"
check "stop removes the run's folders" [ ! -d "$new_dir" ]
exit $((failures > 0))
