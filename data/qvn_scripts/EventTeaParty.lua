-- The tea party's page (an event whose page is a script's, opened by the Lua dialog): its title,
-- what it is, and a button to take part, which answers the player at once; Back closes it.

function Init()
    self:SetItemText("Title", "Tea party")
    self:SetItemText("Text", "Every afternoon at four the cafe pours a cup for each guest. Sit with us and share a story.")
    self:SetItemText("Label", "Join")
    self:RegisterButtonClick("Button", function(node)
        self:SetItemText("Text", "See you at four! Your cup is waiting.")
        self:SetItemText("Label", "Joined")
    end)
    self:RegisterButtonClick("ButtonBack", function(node)
        self:CloseViewInstance()
    end)
end

function Start()
    self:BaseProxy_Start()
end
