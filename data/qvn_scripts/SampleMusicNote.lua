-- The music screen's own script (a Lua-driven component of its template): it counts the times the
-- screen has been shown, in its own environment.
shown = 0

function Start()
    shown = shown + 1
end
