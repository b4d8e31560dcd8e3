#!/usr/bin/env bash
# The README's Quick start on a brand-new machine: builds a minimal Debian 12
# root with debootstrap (from the mirror apt already uses), clones this
# repository into it, runs the two Quick start commands inside, and reports
# each command's result and time. Run it (as root) before calling a change to
# dependencies or scripts done: this machine may hold a package the scripts forget.
#   scripts/fresh-machine-check.sh [WORK_FOLDER]
set -uo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-$(mktemp -d /tmp/dustveil-fresh.XXXXXX)}"
target="$work/root"

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null || exit 1
fi

# The first Debian mirror of apt's own sources, one-line or deb822 form.
mirror=$(sed -n 's/^URIs:[[:space:]]*\(http[^[:space:]]*debian\)[[:space:]]*$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb[[:space:]]\+\(http[^[:space:]]*debian\)[[:space:]].*/\1/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null; done
}
trap cleanup EXIT
mount_into() {  # mount_into TYPE_OR_BIND SOURCE DEST
  mkdir -p "$3"
  if [ "$1" = bind ]; then mount --bind "$2" "$3"; else mount -t "$1" "$2" "$3"; fi && mounted+=("$3")
}

echo "Debian 12 minimal root in $target (mirror $mirror)"
debootstrap --variant=minbase bookworm "$target" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { echo "debootstrap failed: see $work/debootstrap.log"; exit 1; }
mount_into proc proc "$target/proc"
mount_into sysfs sys "$target/sys"
mount_into bind /dev "$target/dev"
mount_into devpts devpts "$target/dev/pts"
cp /etc/resolv.conf "$target/etc/resolv.conf"
# git is not on a minimal Debian: the clone is made from outside, as a user would download the source.
git clone -q "$repo" "$target/src/dustveil"

status=0
for command in scripts/demo.sh scripts/test.sh; do
  log="$work/$(basename "$command" .sh).log"
  start=$(date +%s)
  chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    /bin/bash -c "cd /src/dustveil && $command" >"$log" 2>&1
  rc=$?
  echo "$command: $([ $rc -eq 0 ] && echo passed || echo "FAILED ($rc)") in $(($(date +%s) - start)) s (log: $log)"
  [ $rc -eq 0 ] || status=1
done
exit $status
