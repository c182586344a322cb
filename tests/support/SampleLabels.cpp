#include "support/SampleLabels.h"

namespace testsupport {

// The fixed labels of the sample package's view templates, by the text id of their TextLocalize
// component (70001 on).
const std::vector<std::pair<uint32_t, std::string>>& SampleLabels() {
    static const std::vector<std::pair<uint32_t, std::string>> labels = {
        // The stages' entry, quick finish and results.
        {70900, "Stage cleared!"},
        // The points shop's title; a notice's hint that a tap goes on.
        {70960, "Points shop"}, {70961, "Tap anywhere to go on"},
        // The naming dialog's title and its random name.
        {70962, "Her name"}, {70963, "Random"},
        // The phone's message and call lists: what a row's count counts.
        {73100, "Unfinished"},
        // A contact's page: the caption of the favour level.
        {73101, "Favor level"},
        // An event's points shop: an entry the points do not reach yet.
        {73102, "Locked"},
        // The phone, the friends and the rankings: the answered call's status.
        {70850, "In call"}, {70852, "Forward"}, {70853, "Voice message"}, {70854, "Share"}, {70855, "Your post"}, {70856, "Album pictures"},
        // The companion album's progress captions.
        {70901, "Next reward"}, {70902, "All rewards claimed"},
        // The login's server states and name field (71401 on: the login, the shop and the cards).
        {71401, "New"}, {71402, "Open"}, {71403, "Your name"}, {71404, "Free in"},
        {71405, "Characters"},
        // The card bag's destroy panel: the count of the cards chosen.
        {71406, "Chosen"},
        // The cafe's visit sources (the visitor list's counts).
        {70610, "Visits"}, {70611, "Likes"}, {70612, "Prayers"},
        // The cafe's kitchen: the dishes' captions and the way to the dish tree.
        {70613, "Cost"}, {70614, "Skill"}, {70615, "Dish tree"}, {70616, "Coins"}, {70617, "Reveals"}, {70618, "Needs"},
        {70619, "This dish levels up by itself"}, {70620, "Skill gain"}, {70621, "Development"}, {70622, "Special order"}, {70623, "New"},
        {70624, "Opens at familiarity"}, {70625, "Parting words"}, {70626, "Special orders"},
        {70627, "Stories to play"}, {70628, "Delicacy"}, {70629, "Luxury"},
        {70630, "Popularity"}, {70631, "Guests at most"}, {70632, "Income per guest"}, {70633, "Guests an hour"},
        {70634, "Areas open"}, {70635, "The trend lasts today for"},
        // The food cabinet's captions.
        {70636, "Cabinet Lv."}, {70637, "Portions"}, {70638, "Cooking time"},
        // The outings, dating and the story.
        {70910, "The heroine grew"}, {70911, "Not this time"},
        // The tales book: its title, the affection a tale brings and the three states of a tale's chest.
        {70980, "Tales book"}, {70981, "Affection +"}, {70982, "Go"}, {70983, "Claim"}, {70984, "Done"},
        {70001, "Cafe level up!"}, {70002, "Tap to continue"}, {70003, "Reward"}, {70004, "OK"},
        {70005, "Ready to develop"}, {70006, "Highest level"}, {70007, "Cafe level"}, {70008, "Unlock"},
        {70009, "Upgrade"}, {70010, "Back"}, {70011, "Min"}, {70012, "Max"}, {70013, "Speed up"}, {70014, "All"},
        {70015, "Starter"}, {70016, "Main"}, {70017, "Snack"}, {70018, "Dessert"}, {70019, "Drink"},
        {70020, "Portions in this place"}, {70021, "Cabinet"}, {70022, "Price"}, {70023, "In store"},
        {70024, "Cancel"}, {70025, "Confirm"}, {70026, "Put a dish in"}, {70027, "Cooking finished"}, {70028, "Level"},
        {70029, "Exp"}, {70030, "Dish"}, {70031, "Course"}, {70032, "Owned"}, {70033, "Flavours"}, {70034, "Cook"},
        {70035, "Quit"}, {70036, "Arrange"}, {70037, "Store"}, {70038, "Rotate"}, {70039, "Visitors"}, {70040, "Pray"},
        {70041, "Manage"}, {70042, "Recipe"}, {70043, "Ornament"}, {70044, "Equipment"}, {70045, "Collect"},
        {70046, "Floor plan"}, {70047, "Preview"}, {70048, "Order complete"}, {70049, "Serve"}, {70050, "Shop"},
        {70051, "Free prayer"}, {70052, "Friends' pray cards"}, {70053, "Visit"}, {70054, "Refresh"},
        {70055, "My pray card"}, {70056, "Visit bonus"}, {70057, "Limited"}, {70058, "Filter"}, {70059, "Recipes"},
        {70060, "Decorations recycled"}, {70061, "Hand over"}, {70062, "While you were away"}, {70063, "Open for"},
        {70064, "Earned"}, {70065, "Customers"}, {70066, "Details"}, {70067, "New dish!"}, {70068, "Time"},
        {70069, "Cafe exp"}, {70070, "Taste"}, {70071, "Tip"}, {70072, "Like"}, {70073, "Friends"},
        {70074, "Landscape"}, {70075, "Visit rewards"}, {70076, "Visiting..."}, {70077, "Rewards"}, {70078, "Buy"},
        {70079, "Month cards"}, {70080, "Level fund"}, {70081, "Login fund"}, {70082, "VIP"}, {70083, "One-yuan gift"},
        {70084, "Go"}, {70085, "Set out"}, {70086, "Album"}, {70087, "Start now"}, {70088, "Give up"}, {70089, "GM"},
        {70090, "Run"}, {70091, "Make-up recycled"}, {70092, "Sort"}, {70093, "Clear"}, {70094, "Set as wallpaper"},
        {70095, "Rank"}, {70096, "Player"}, {70097, "Ranking rewards"}, {70098, "Exit"}, {70099, "WeChat"},
        {70100, "Moments"}, {70101, "Weibo"}, {70102, "Back"}, {70103, "Home"}, {70104, "Friends of the cafe"}, {70105, "SSR"},
        {70106, "SR"}, {70107, "After"}, {70108, "Before"}, {70109, "Top up"}, {70110, "Save"}, {70111, "Make up"},
        {70112, "Hide"}, {70113, "One key"}, {70114, "Record"}, {70115, "Instant"}, {70116, "Filter by label"},
        {70117, "Connecting..."}, {70118, "Dinner"}, {70119, "Stages"}, {70120, "Map"}, {70121, "Date"},
        {70122, "Cards"}, {70123, "Tasks"}, {70124, "Achievements"}, {70125, "Make-up"}, {70126, "Heroine"},
        {70127, "Cafe"}, {70128, "Phone"}, {70129, "Draw"}, {70130, "Mail"}, {70131, "Settings"}, {70132, "Outing"},
        {70133, "Survey"}, {70134, "Offers"}, {70135, "Gift"}, {70136, "Top-up"}, {70137, "Rebate"}, {70138, "Change"},
        {70139, "Log in"}, {70140, "Notices"}, {70141, "Account"}, {70142, "Menu"}, {70143, "Auto"}, {70144, "Review"},
        {70145, "Skip"}, {70146, "Fold"}, {70147, "Close"}, {70148, "Finish now"}, {70149, "Claim"},
        {70150, "Claimed"}, {70151, "Text"}, {70152, "Pictures"}, {70153, "Pick a post"}, {70154, "Send"},
        {70155, "Idle for"}, {70156, "Level up"}, {70157, "Star up"}, {70158, "Fragments"}, {70159, "Destroy"},
        {70160, "Small"}, {70161, "Large"}, {70162, "Goal rewards"}, {70163, "Draw again"}, {70164, "Messages"},
        {70165, "Calls"}, {70166, "Info"}, {70167, "Story"}, {70168, "Photos"}, {70169, "Get"}, {70170, "Events"},
        {70171, "Exchange"}, {70172, "Exchanged"}, {70173, "Points leaderboard"}, {70174, "Decline"},
        {70175, "Accept"}, {70176, "Hang up"}, {70177, "Replay"}, {70178, "Quality"}, {70179, "Attribute"},
        {70180, "Friend"}, {70181, "Remove"}, {70182, "Pull to see earlier lines"}, {70183, "Say something..."},
        {70184, "More"}, {70185, "Collect all"}, {70186, "Token"}, {70187, "Yuanbao"}, {70188, "Cash"}, {70189, "ID"},
        {70190, "Copy"}, {70191, "Add friends"}, {70192, "Chat"}, {70193, "Duvarovi"}, {70194, "The cafe's guide"},
        {70195, "Page"}, {70196, "Recommended"}, {70197, "Requests"}, {70198, "Enter an ID"}, {70199, "Search"},
        {70200, "Add"}, {70201, "Requested"}, {70202, "Ignore"}, {70203, "My friends"}, {70204, "Contacts"},
        {70205, "Blog"}, {70206, "Dress-up"}, {70207, "Me"}, {70208, "Wallpaper"}, {70209, "Revert"},
        {70210, "Rename"}, {70211, "Avatar"}, {70212, "General"}, {70213, "System"}, {70214, "Voice"},
        {70215, "Music"}, {70216, "Sound"}, {70217, "Text speed"}, {70218, "Mute"}, {70219, "Vibration"},
        {70220, "Gyroscope"}, {70221, "Notifications"}, {70222, "Sharing"}, {70223, "Stamina notice"},
        {70224, "Face camera"}, {70225, "Questions"}, {70226, "Redeem"}, {70227, "Certification reward"},
        {70228, "Phone binding reward"}, {70229, "Heads"}, {70230, "Frames"}, {70231, "Spirit"}, {70232, "Dishes"},
        {70233, "Once"}, {70234, "Start"}, {70235, "Reset"}, {70236, "Draw cards"}, {70237, "Outings"},
        {70238, "Leave"}, {70239, "Again"}, {70240, "Quick finish"}, {70241, "Next"}, {70242, "Stamina"},
        {70243, "Use"}, {70244, "Daily tasks"}, {70245, "Score"}, {70246, "pts"}, {70247, "Level up!"},
        {70248, "Following"}, {70249, "Everyone"}, {70250, "Hot"}, {70251, "Fans"}, {70252, "Posts"},
        {70253, "Refreshing..."}, {70254, "Mentioned me"}, {70255, "Replied to me"}, {70256, "Liked my posts"}, {70257, "1 Yuan"},
    };
    return labels;
}

}  // namespace testsupport
