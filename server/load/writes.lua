-- wrk script: score writes of many players from one machine. Each wrk thread writes for its own
-- share of the players, in turn, and every write of a player scores one more than the one
-- before, so after the run each player's stored entry must be the last one sent (or the one
-- before it, when the last was still on its way as the run stopped).
local players = {}
sent = {}  -- a global: the main state reads it from each thread when the run is done
local next_player = 1
local node, time_date

function setup(thread)
    thread:set("id", thread_count or 0)
    thread_count = (thread_count or 0) + 1
    threads = threads or {}
    table.insert(threads, thread)
end

function init(args)
    node, time_date = args[2], args[3]
    local index = 0
    for line in io.lines(args[1]) do
        local uid, token = line:match("^(%S+) (%S+)$")
        if uid and index % tonumber(args[4]) == id then
            table.insert(players, {uid = uid, auth = "Bearer " .. token})
            sent[uid] = 0
        end
        index = index + 1
    end
end

function request()
    local player = players[next_player]
    next_player = next_player % #players + 1
    local k = sent[player.uid] + 1
    sent[player.uid] = k
    local body = string.format(
        '{"name":"p","id":"%s","timeDate":"%s","win":%d,"bet":20,"odds":%d}', player.uid, time_date, 20 * k, k)
    return wrk.format("PUT", "/v1/db/" .. node .. "/" .. player.uid,
                      {["Authorization"] = player.auth, ["Content-Type"] = "application/json"}, body)
end

function done(summary, latency, requests)
    local out = io.open(os.getenv("MEDAL_LOAD_SENT"), "w")
    for _, thread in ipairs(threads) do
        for uid, k in pairs(thread:get("sent")) do out:write(uid, " ", k, "\n") end
    end
    out:close()
end
