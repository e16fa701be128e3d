<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddToGroceryListDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %n ingredients from &quot;%1&quot; to a grocery list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedFilters</name>
    <message>
        <source>Max Cook Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2h+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Ingredients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., chicken, garlic...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasta, Rice and Beans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canned Veges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canned and Jar Goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International Cuisine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauces and Condiments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baking Goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oils and Dressings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning Supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home and Garden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pet Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beer, Wine and Spirits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health and Beauty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frozen Foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveImport</name>
    <message>
        <source>Unsupported file type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Spring Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh, light dishes perfect for the new season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer Grilling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire up the grill with these warm-weather favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall Comfort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm, cozy dishes for crisp autumn days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter Warmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearty meals to warm you from the inside out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Rated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your highest-rated recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick &amp; Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready in 30 minutes or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekend Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take your time with these rewarding recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underrated recipes worth rediscovering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookingMode</name>
    <message>
        <source>Cooking mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit cooking mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No steps found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recipe doesn&apos;t have directions yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use arrow keys to navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Courses</name>
    <message>
        <source>Appetizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dessert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateMagazineDialog</name>
    <message>
        <source>Create Smart Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define search criteria and your magazine will automatically update when new recipes match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magazine Name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Quick Weeknight Dinners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in titles, ingredients, method...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Rating: %1/10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Rating: Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Cook Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minutes or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 minutes or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 hours or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hours or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Set search criteria to see matching recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes match your criteria
Try adjusting your search</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>+%n more recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerCalendar</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayCell</name>
    <message>
        <source>Add meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayDetailSheet</name>
    <message>
        <source>Day detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meals planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a recipe to get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyLibrary</name>
    <message>
        <source>No matching recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try adjusting your search or filters to find what you&apos;re looking for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started by adding your first recipe or importing from another app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Exporting Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 recipes written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileImportDialog</name>
    <message>
        <source>Import Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import your recipes from Paprika or other supported apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop your file here or click to browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose different file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Finished with Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes (%2 failed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameController</name>
    <message>
        <source>A sync link was detected. Would you like to sync your data with this device? This will replace your current data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid mnemonic phrase. Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message>
        <source>Groceries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grocery list not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grocery Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No grocery lists yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear purchased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a grocery list to view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add an item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add items manually or from your recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroceryItemRow</name>
    <message>
        <source>Change aisle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>From %n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroceryListChoice</name>
    <message>
        <source>Select a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or create a new list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New list name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create list and add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageArea</name>
    <message>
        <source>Upload recipe image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Manage Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add images to your recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 image - use arrows to reorder, first image is the main image</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n images - use arrows to reorder, first image is the main image</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No images yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up (make main)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPage</name>
    <message>
        <source>Importing recipe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Recipes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientList</name>
    <message>
        <source>Tap to add ingredients...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One ingredient per line. Tap outside to save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientPanel</name>
    <message>
        <source>Ingredients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2+ hrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the shown recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagazineCard</name>
    <message>
        <source>Open %1 magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagazineReader</name>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagazinesPage</name>
    <message>
        <source>Magazines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Magazines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No magazines yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Your First Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealCalendar</name>
    <message>
        <source>Breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Remove meal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealChip</name>
    <message>
        <source>Delete meal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealPlanStore</name>
    <message>
        <source>Failed to create meal plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add meal plan item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealPlansPage</name>
    <message>
        <source>Meal Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealScheduler</name>
    <message>
        <source>Scheduled &quot;%1&quot; for %2
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenusPage</name>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No menus yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a menu for your next dinner party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a menu to view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Grocery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes in this menu yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add some recipes to get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recipe to Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %1 ingredients from %n recipes to a grocery list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Create New Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Thanksgiving Dinner 2024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occasion (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Holiday, Dinner Party, BBQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodEditorView</name>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle bullet list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle ordered list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle blockquote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert horizontal rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthGroceryDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 ingredients from %2 scheduled recipes to a grocery list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes to add:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreSheet</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magazines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatingControl</name>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderCover</name>
    <message numerus="yes">
        <source>%n Recipe</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe to navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderRecipePage</name>
    <message>
        <source>Add to grocery list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeBody</name>
    <message>
        <source>Recipe Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a description...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prep &amp; Cook Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prep Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 15 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 30 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 45 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source &amp; Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips, changes, how it keeps...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Calories: 320</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeExport</name>
    <message>
        <source>Prep: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prep Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrition:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeExporter</name>
    <message>
        <source>The recipes could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not compress the recipe &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the chosen recipes exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeOperations</name>
    <message>
        <source>Failed to create recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid recipe tag data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create recipe tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipePanel</name>
    <message>
        <source>Edit Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to grocery list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule on meal plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipePicker</name>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and select a recipe to add to your meal plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading recipes...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerDialog</name>
    <message>
        <source>Scan QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point your camera at a Pantrel sync QR code to sync your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting camera...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleMealDialog</name>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add “%1” to your meal plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchableListPopup</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage your sync settings and data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan QR Code from Another Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show My Sync Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this link or QR code to sync another device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this phrase secret. Anyone with it can access your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Mnemonic Manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter mnemonic phrase...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with this Mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure which sync relay to connect to. Leave blank to use the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional auth token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp; Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize how recipes are displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert ingredient quantities when viewing recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline Ingredient Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show quantities from the ingredient list on highlighted ingredients in cooking mode steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include ratings when importing recipes from the web or Paprika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim &quot;Recipe&quot; from Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically remove &quot;Recipe&quot; from the beginning or end of imported recipe names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the interface, dates and ingredient lines on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language shows after Pantrel restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize recipes into categories and subcategories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories yet. Create your first one below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete category %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent category (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import recipes from other apps or websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Image Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay&apos;s message limit and fail to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize Images for Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions that will remove access to your current data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will replace your current data with data from the synced device. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with a new account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing your data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please don&apos;t close the app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Scanner element not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera permission denied. Please allow camera access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera found. Please use a device with a camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All images are already optimized for sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompressed 1 image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompressed %1 images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Your personal recipe book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceControl</name>
    <message>
        <source>Add source URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit source URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open source URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <source>Remove tag %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagControl</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type tag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerChip</name>
    <message>
        <source>Pause timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Version %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update ready — restarting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlImportDialog</name>
    <message>
        <source>Import from URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a recipe URL and we&apos;ll extract the recipe automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.com/recipes/lemon-tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching and parsing recipe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Previous week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete meal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::import::FileImportModel</name>
    <message>
        <source>%1 of %2 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting recipes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported file type. Supported formats: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::import::ImportPageModel</name>
    <message>
        <source>Could not extract a recipe from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipe data received. Make sure the Pantrel extension is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::import::UrlImportModel</name>
    <message>
        <source>Could not extract a recipe from this page. Make sure the URL points to a recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::CategoryStore</name>
    <message>
        <source>Failed to create category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::ExportController</name>
    <message>
        <source>Pantrel recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Export %n Recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Paprika archive (*.paprikarecipes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported 1 recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::KeepAwake</name>
    <message>
        <source>Cooking mode is open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::MethodEditor</name>
    <message>
        <source>Heading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::RecipeEditorModel</name>
    <message>
        <source>Failed to upload image. The file may be too large or in an unsupported format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pantrel::settings::SettingsController</name>
    <message>
        <source>Invalid QR code. Please scan a valid Pantrel sync code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay settings saved. Reloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No parent (top level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing %1/%2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to recompress images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
