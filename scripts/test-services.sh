#!/usr/bin/env bash
# Throwaway services for the test run: a PostgreSQL 15 cluster in a temporary
# folder, reachable only through a socket in that folder, trust auth. The
# tests work as the server does: through an owner account without superuser
# rights (VIVUR_PG_USER) and a confined client role (VIVUR_PG_CLIENT_USER),
# prepared by scripts/pg-client-role.sql; the superuser (VIVUR_PG_ADMIN_USER)
# is only for tests that need one.
#   eval "$(scripts/test-services.sh start)"   prints export lines
#   scripts/test-services.sh stop              stops it, removes the folder
# With CI=true a server that cannot be started fails the run: the printed
# text then ends the calling shell with a non-zero status.
set -uo pipefail

PGBIN="${VIVUR_PG_BIN:-/usr/lib/postgresql/15/bin}"
HERE="$(cd "$(dirname "$0")" && pwd)"
OWNER_ROLE=vivur_owner
CLIENT_ROLE=vivur_client

as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

fail_start() {
  echo "test-services: $1" >&2
  if [ -n "${dir:-}" ]; then rm -rf "$dir"; fi
  if [ "${CI:-}" = "true" ]; then
    echo "echo 'test-services: PostgreSQL could not be started' >&2; exit 1"
    exit 1
  fi
  exit 0
}

start() {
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
    -v owner="$OWNER_ROLE" -v client="$CLIENT_ROLE" <"$HERE/pg-client-role.sql" >"$dir/roles.log" 2>&1 || {
    as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1
    fail_start "the roles could not be created (see $dir/roles.log)"
  }
  echo "export VIVUR_PG_DIR='$dir'"
  echo "export VIVUR_PG_HOST='$dir'"
  echo "export VIVUR_PG_PORT='$port'"
  echo "export VIVUR_PG_USER='$OWNER_ROLE'"
  echo "export VIVUR_PG_CLIENT_USER='$CLIENT_ROLE'"
  echo "export VIVUR_PG_ADMIN_USER='postgres'"
}

stop() {
  local dir="${VIVUR_PG_DIR:-}"
  [ -n "$dir" ] && [ -d "$dir" ] || exit 0
  case "$dir" in /tmp/vivur-pg.*) ;; *) echo "test-services: refusing to remove $dir" >&2; exit 1 ;; esac
  as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
