#!/usr/bin/env bash
# Makes, once, a local certificate authority and a certificate for this
# machine (localhost, 127.0.0.1, ::1) signed by it, for the game server.
#   server/crear-ca.sh DIR
# DIR gets ca.crt (what clients trust), ca.key, server.crt and server.key.
# Files already there are kept, so the clients' trust survives restarts.
set -euo pipefail
dir="${1:?usage: crear-ca.sh DIR}"
mkdir -p "$dir"
cd "$dir"
umask 077
if [ ! -s ca.key ] || [ ! -s ca.crt ]; then
    openssl req -x509 -newkey rsa:2048 -sha256 -days 3650 -nodes -keyout ca.key -out ca.crt \
        -subj "/CN=Zorvel local CA" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
    rm -f server.crt server.key
fi
if [ ! -s server.key ] || [ ! -s server.crt ]; then
    openssl req -newkey rsa:2048 -sha256 -nodes -keyout server.key -out server.csr -subj "/CN=localhost" 2>/dev/null
    printf '%s\n' "basicConstraints=CA:FALSE" "keyUsage=critical,digitalSignature,keyEncipherment" \
        "extendedKeyUsage=serverAuth" "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1" > server.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 825 -sha256 \
        -extfile server.ext -out server.crt 2>/dev/null
    rm -f server.csr server.ext ca.srl
fi
chmod 644 ca.crt server.crt
echo "$dir/ca.crt"
