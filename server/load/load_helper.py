#!/usr/bin/env python3
"""Helpers of the ranking service's load run (run-load.sh): players, seeding, slow sockets and
the check of what the database holds afterwards."""
import http.client
import json
import socket
import sqlite3
import sys
import threading
import time


def sign_up(port, count, out_path):
    connection = http.client.HTTPConnection("127.0.0.1", port)
    with open(out_path, "w") as out:
        for _ in range(count):
            connection.request("POST", "/v1/auth/anonymous", "{}", {"Content-Type": "application/json"})
            answer = connection.getresponse()
            body = json.loads(answer.read())
            if answer.status != 200:
                sys.exit(f"sign-in refused: {answer.status} {body}")
            out.write(f"{body['uid']} {body['token']}\n")


def seed(port, players_path, node, time_date, count):
    """The first `count` players each write one entry, so the board read has rows to send."""
    connection = http.client.HTTPConnection("127.0.0.1", port)
    with open(players_path) as players:
        for index, line in enumerate(players):
            if index >= count:
                break
            uid, token = line.split()
            odds = 1000 + index
            body = json.dumps({"name": f"プレイヤー{index}", "id": uid, "timeDate": time_date,
                               "win": 20 * odds, "bet": 20, "odds": odds})
            connection.request("PUT", f"/v1/db/{node}/{uid}", body,
                               {"Authorization": f"Bearer {token}", "Content-Type": "application/json"})
            answer = connection.getresponse()
            answer.read()
            if answer.status != 200:
                sys.exit(f"seed write refused: {answer.status}")


def open_socket(port, is_slow):
    s = socket.create_connection(("127.0.0.1", port))
    if is_slow:
        s.sendall(b"GET /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nX-Slow: ")
    return s


def is_open(s):
    s.setblocking(False)
    try:
        return s.recv(1) != b""
    except BlockingIOError:
        return True
    except OSError:
        return False
    finally:
        s.setblocking(True)


def hold_sockets(port, slow, idle, seconds):
    """`slow` sockets that send a request head one byte every 2 s and `idle` ones that send
    nothing, kept open for `seconds` as an attacker would: each one the service closes is
    opened again. Prints how many the service closed."""
    sockets = [open_socket(port, i < slow) for i in range(slow + idle)]
    closed = 0
    end = time.time() + seconds
    while time.time() < end:
        for i, s in enumerate(sockets):
            if not is_open(s):
                s.close()
                closed += 1
                sockets[i] = open_socket(port, i < slow)
            elif i < slow:
                try:
                    s.sendall(b"a")
                except OSError:
                    pass
        time.sleep(2)
    for s in sockets:
        s.close()
    print(f"held {slow} slow and {idle} idle sockets open for {seconds} s; "
          f"the service closed {closed} of them on the way (each opened again)")


def check(database, node, sent_path, seeded_path, seeded):
    sent = {}
    with open(sent_path) as lines:
        for line in lines:
            uid, k = line.split()
            sent[uid] = max(sent.get(uid, 0), int(k))
    seeds = set()
    with open(seeded_path) as players:
        for index, line in enumerate(players):
            if index < seeded:
                seeds.add(line.split()[0])
    rows = sqlite3.connect(database).execute(
        "SELECT uid, odds FROM ranking_entries WHERE node = ?", (node,)).fetchall()
    stored = {uid: odds for uid, odds in rows}
    wrong = [uid for uid, k in sent.items() if k > 0 and uid not in seeds and stored.get(uid) not in (k, k - 1)]
    extra = [uid for uid in stored if uid not in sent and uid not in seeds]
    print(f"players written {sum(1 for k in sent.values() if k)}, rows {len(rows)}, "
          f"rows not the last write sent (or the one before) {len(wrong)}, rows nobody wrote {len(extra)}")
    return 0 if not wrong and not extra else 1


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "sign-up":
        sign_up(int(args[0]), int(args[1]), args[2])
    elif command == "seed":
        seed(int(args[0]), args[1], args[2], args[3], int(args[4]))
    elif command == "hold":
        hold_sockets(int(args[0]), int(args[1]), int(args[2]), int(args[3]))
    elif command == "check":
        sys.exit(check(args[0], args[1], args[2], args[3], int(args[4])))
