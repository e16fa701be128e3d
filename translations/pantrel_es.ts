<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddToGroceryListDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message numerus="yes">
        <source>Add %n ingredients from &quot;%1&quot; to a grocery list</source>
        <translation>
            <numerusform>Añadir %n ingrediente de «%1» a una lista de la compra</numerusform>
            <numerusform>Añadir %n ingredientes de «%1» a una lista de la compra</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedFilters</name>
    <message>
        <source>Max Cook Time</source>
        <translation>Cocción máx.</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h+</source>
        <translation>2 h+</translation>
    </message>
    <message>
        <source>Minimum Rating</source>
        <translation>Valoración mínima</translation>
    </message>
    <message>
        <source>%1/10</source>
        <translation>%1/10</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Search Ingredients</source>
        <translation>Buscar ingredientes</translation>
    </message>
    <message>
        <source>e.g., chicken, garlic...</source>
        <translation>p. ej., pollo, ajo…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionadas</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Seleccionar etiquetas…</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Buscar etiquetas…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>No se encontraron etiquetas.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation>Frutas y verduras</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Pescado y marisco</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Lácteos</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <source>Deli</source>
        <translation>Charcutería</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Aperitivos</translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation>Cereales</translation>
    </message>
    <message>
        <source>Pasta, Rice and Beans</source>
        <translation>Pasta, arroz y legumbres</translation>
    </message>
    <message>
        <source>Canned Veges</source>
        <translation>Verduras en conserva</translation>
    </message>
    <message>
        <source>Canned and Jar Goods</source>
        <translation>Conservas y tarros</translation>
    </message>
    <message>
        <source>International Cuisine</source>
        <translation>Cocina internacional</translation>
    </message>
    <message>
        <source>Sauces and Condiments</source>
        <translation>Salsas y condimentos</translation>
    </message>
    <message>
        <source>Baking Goods</source>
        <translation>Repostería</translation>
    </message>
    <message>
        <source>Oils and Dressings</source>
        <translation>Aceites y aliños</translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation>Especias</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Panadería</translation>
    </message>
    <message>
        <source>Breads</source>
        <translation>Panes</translation>
    </message>
    <message>
        <source>Cleaning Supplies</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Home and Garden</source>
        <translation>Hogar y jardín</translation>
    </message>
    <message>
        <source>Pet Products</source>
        <translation>Mascotas</translation>
    </message>
    <message>
        <source>Beer, Wine and Spirits</source>
        <translation>Cerveza, vino y licores</translation>
    </message>
    <message>
        <source>Health and Beauty</source>
        <translation>Salud y belleza</translation>
    </message>
    <message>
        <source>Baby Products</source>
        <translation>Bebés</translation>
    </message>
    <message>
        <source>Frozen Foods</source>
        <translation>Congelados</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ArchiveImport</name>
    <message>
        <source>Unsupported file type: %1</source>
        <translation>Tipo de archivo no compatible: %1</translation>
    </message>
    <message>
        <source>Failed to import: %1</source>
        <translation>Error al importar: %1</translation>
    </message>
</context>
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Spring Favorites</source>
        <translation>Favoritas de primavera</translation>
    </message>
    <message>
        <source>Fresh, light dishes perfect for the new season</source>
        <translation>Platos frescos y ligeros para la nueva temporada</translation>
    </message>
    <message>
        <source>Summer Grilling</source>
        <translation>Barbacoa de verano</translation>
    </message>
    <message>
        <source>Fire up the grill with these warm-weather favorites</source>
        <translation>Enciende la parrilla: favoritas para los días de calor</translation>
    </message>
    <message>
        <source>Fall Comfort</source>
        <translation>Otoño reconfortante</translation>
    </message>
    <message>
        <source>Warm, cozy dishes for crisp autumn days</source>
        <translation>Platos cálidos y acogedores para los frescos días de otoño</translation>
    </message>
    <message>
        <source>Winter Warmers</source>
        <translation>Para entrar en calor</translation>
    </message>
    <message>
        <source>Hearty meals to warm you from the inside out</source>
        <translation>Platos contundentes que te calientan por dentro</translation>
    </message>
    <message>
        <source>Top Rated</source>
        <translation>Mejor valoradas</translation>
    </message>
    <message>
        <source>Your highest-rated recipes</source>
        <translation>Tus recetas mejor valoradas</translation>
    </message>
    <message>
        <source>Quick &amp; Easy</source>
        <translation>Rápidas y fáciles</translation>
    </message>
    <message>
        <source>Ready in 30 minutes or less</source>
        <translation>Listas en 30 minutos o menos</translation>
    </message>
    <message>
        <source>Weekend Projects</source>
        <translation>Proyectos de fin de semana</translation>
    </message>
    <message>
        <source>Take your time with these rewarding recipes</source>
        <translation>Recetas que merecen dedicarles tiempo</translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation>
            <numerusform>%n deliciosa receta de %1</numerusform>
            <numerusform>%n deliciosas recetas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>Joyas ocultas</translation>
    </message>
    <message>
        <source>Underrated recipes worth rediscovering</source>
        <translation>Recetas infravaloradas que merece la pena redescubrir</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Añadidas recientemente</translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation>Tus últimas recetas añadidas</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CookingMode</name>
    <message>
        <source>Cooking mode</source>
        <translation>Modo cocina</translation>
    </message>
    <message>
        <source>Exit cooking mode</source>
        <translation>Salir del modo cocina</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>No steps found</source>
        <translation>No hay pasos</translation>
    </message>
    <message>
        <source>This recipe doesn&apos;t have directions yet</source>
        <translation>Esta receta aún no tiene pasos de elaboración</translation>
    </message>
    <message>
        <source>Go to step %1</source>
        <translation>Ir al paso %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Use arrow keys to navigate</source>
        <translation>Navega con las flechas del teclado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>Courses</name>
    <message>
        <source>Appetizer</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Soup</source>
        <translation>Sopa</translation>
    </message>
    <message>
        <source>Salad</source>
        <translation>Ensalada</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Guarnición</translation>
    </message>
    <message>
        <source>Dessert</source>
        <translation>Postre</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>CreateMagazineDialog</name>
    <message>
        <source>Create Smart Magazine</source>
        <translation>Crear revista inteligente</translation>
    </message>
    <message>
        <source>Define search criteria and your magazine will automatically update when new recipes match.</source>
        <translation>Define los criterios de búsqueda y la revista se actualizará sola cuando haya recetas nuevas que coincidan.</translation>
    </message>
    <message>
        <source>Magazine Name *</source>
        <translation>Nombre de la revista *</translation>
    </message>
    <message>
        <source>e.g., Quick Weeknight Dinners</source>
        <translation>p. ej., Cenas rápidas entre semana</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>Criterios de búsqueda</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Búsqueda de texto</translation>
    </message>
    <message>
        <source>Search in titles, ingredients, method...</source>
        <translation>Buscar en títulos, ingredientes, elaboración…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Seleccionar etiquetas…</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Buscar etiquetas…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>No se encontraron etiquetas.</translation>
    </message>
    <message>
        <source>Minimum Rating: %1/10</source>
        <translation>Valoración mínima: %1/10</translation>
    </message>
    <message>
        <source>Minimum Rating: Any</source>
        <translation>Valoración mínima: cualquiera</translation>
    </message>
    <message>
        <source>Maximum Cook Time</source>
        <translation>Tiempo máximo de cocción</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Cualquier duración</translation>
    </message>
    <message>
        <source>15 minutes or less</source>
        <translation>15 minutos o menos</translation>
    </message>
    <message>
        <source>30 minutes or less</source>
        <translation>30 minutos o menos</translation>
    </message>
    <message>
        <source>45 minutes or less</source>
        <translation>45 minutos o menos</translation>
    </message>
    <message>
        <source>1 hour or less</source>
        <translation>1 hora o menos</translation>
    </message>
    <message>
        <source>1.5 hours or less</source>
        <translation>1,5 horas o menos</translation>
    </message>
    <message>
        <source>2 hours or less</source>
        <translation>2 horas o menos</translation>
    </message>
    <message>
        <source>Matching Recipes</source>
        <translation>Recetas que coinciden</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Set search criteria to see matching recipes</source>
        <translation>Define criterios para ver las recetas que coinciden</translation>
    </message>
    <message>
        <source>No recipes match your criteria
Try adjusting your search</source>
        <translation>Ninguna receta coincide con tus criterios
Prueba a ajustar la búsqueda</translation>
    </message>
    <message numerus="yes">
        <source>+%n more recipes</source>
        <translation>
            <numerusform>+%n receta más</numerusform>
            <numerusform>+%n recetas más</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DatePickerCalendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>DayCell</name>
    <message>
        <source>Add meal</source>
        <translation>Añadir comida</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
</context>
<context>
    <name>DayDetailSheet</name>
    <message>
        <source>Day detail</source>
        <translation>Detalle del día</translation>
    </message>
    <message>
        <source>No meals planned</source>
        <translation>No hay comidas planificadas</translation>
    </message>
    <message>
        <source>Add a recipe to get started</source>
        <translation>Añade una receta para empezar</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Añadir receta</translation>
    </message>
</context>
<context>
    <name>EmptyLibrary</name>
    <message>
        <source>No matching recipes</source>
        <translation>No hay recetas que coincidan</translation>
    </message>
    <message>
        <source>No recipes yet</source>
        <translation>Aún no hay recetas</translation>
    </message>
    <message>
        <source>Try adjusting your search or filters to find what you&apos;re looking for</source>
        <translation>Ajusta la búsqueda o los filtros para encontrar lo que buscas</translation>
    </message>
    <message>
        <source>Get started by adding your first recipe or importing from another app</source>
        <translation>Empieza añadiendo tu primera receta o importando desde otra app</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importar desde URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Añadir receta</translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Se ha producido un error inesperado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Exporting Recipes</source>
        <translation>Exportando recetas</translation>
    </message>
    <message>
        <source>%1 of %2 recipes written</source>
        <translation>%1 de %2 recetas escritas</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Leyendo recetas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileImportDialog</name>
    <message>
        <source>Import Recipes</source>
        <translation>Importar recetas</translation>
    </message>
    <message>
        <source>Import your recipes from Paprika or other supported apps.</source>
        <translation>Importa tus recetas desde Paprika u otras apps compatibles.</translation>
    </message>
    <message>
        <source>Drop your file here or click to browse</source>
        <translation>Suelta el archivo aquí o haz clic para examinar</translation>
    </message>
    <message>
        <source>Supports: %1</source>
        <translation>Admite: %1</translation>
    </message>
    <message>
        <source>Choose different file</source>
        <translation>Elegir otro archivo</translation>
    </message>
    <message>
        <source>Import Complete!</source>
        <translation>¡Importación completada!</translation>
    </message>
    <message>
        <source>Import Finished with Errors</source>
        <translation>Importación completada con errores</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes (%2 failed)</source>
        <translation>Se importaron correctamente &lt;b&gt;%1&lt;/b&gt; recetas (%2 con errores)</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes</source>
        <translation>Se importaron correctamente &lt;b&gt;%1&lt;/b&gt; recetas</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>…y %1 más</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import More</source>
        <translation>Importar más</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Unsupported file</source>
        <translation>Archivo no compatible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FrameController</name>
    <message>
        <source>A sync link was detected. Would you like to sync your data with this device? This will replace your current data.</source>
        <translation>Se ha detectado un enlace de sincronización. ¿Quieres sincronizar tus datos con este dispositivo? Se reemplazarán tus datos actuales.</translation>
    </message>
    <message>
        <source>Syncing data...</source>
        <translation>Sincronizando datos…</translation>
    </message>
    <message>
        <source>Invalid mnemonic phrase. Please check and try again.</source>
        <translation>Frase de recuperación no válida. Compruébala e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to create recipe</source>
        <translation>No se pudo crear la receta</translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message>
        <source>Groceries</source>
        <translation>Lista de la compra</translation>
    </message>
    <message>
        <source>Grocery list not found: %1</source>
        <translation>No se encontró la lista de la compra: %1</translation>
    </message>
    <message>
        <source>Grocery Lists</source>
        <translation>Listas de la compra</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>Opciones de la lista</translation>
    </message>
    <message>
        <source>No grocery lists yet</source>
        <translation>Aún no hay listas de la compra</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renombrar lista</translation>
    </message>
    <message>
        <source>Clear purchased</source>
        <translation>Quitar comprados</translation>
    </message>
    <message>
        <source>Clear all items</source>
        <translation>Quitar todos los artículos</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>Select a grocery list to view</source>
        <translation>Selecciona una lista de la compra para verla</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>o crea una nueva</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation>
            <numerusform>%1 de %n artículo marcado</numerusform>
            <numerusform>%1 de %n artículos marcados</numerusform>
        </translation>
    </message>
    <message>
        <source>Add an item...</source>
        <translation>Añadir un artículo…</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Aún no hay artículos</translation>
    </message>
    <message>
        <source>Add items manually or from your recipes</source>
        <translation>Añade artículos a mano o desde tus recetas</translation>
    </message>
    <message>
        <source>Create New Grocery List</source>
        <translation>Crear lista de la compra</translation>
    </message>
    <message>
        <source>List name...</source>
        <translation>Nombre de la lista…</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Crear lista</translation>
    </message>
    <message>
        <source>Rename Grocery List</source>
        <translation>Renombrar lista de la compra</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>%1, shared in %2</source>
        <translation>%1, compartida en %2</translation>
    </message>
    <message>
        <source>Share List...</source>
        <translation>Compartir lista...</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Solo yo</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Compartida con</translation>
    </message>
    <message>
        <source>Share Grocery List</source>
        <translation>Compartir lista de la compra</translation>
    </message>
    <message>
        <source>Everyone in the space will see and change this list.</source>
        <translation>Todos los miembros del espacio verán y podrán cambiar esta lista.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Share List</source>
        <translation>Compartir lista</translation>
    </message>
</context>
<context>
    <name>GroceryItemRow</name>
    <message>
        <source>Change aisle</source>
        <translation>Cambiar sección</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message numerus="yes">
        <source>From %n recipes</source>
        <translation>
            <numerusform>De %n receta</numerusform>
            <numerusform>De %n recetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroceryListChoice</name>
    <message>
        <source>Select a list</source>
        <translation>Seleccionar una lista</translation>
    </message>
    <message>
        <source>Or create a new list</source>
        <translation>O crear una lista nueva</translation>
    </message>
    <message>
        <source>New list name...</source>
        <translation>Nombre de la nueva lista…</translation>
    </message>
    <message>
        <source>Create list and add</source>
        <translation>Crear lista y añadir</translation>
    </message>
    <message>
        <source>%1 (shared: %2)</source>
        <translation>%1 (compartida: %2)</translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation>Compra</translation>
    </message>
</context>
<context>
    <name>HouseholdInvite</name>
    <message>
        <source>This is not a household invite.</source>
        <translation>Esto no es una invitación a un hogar.</translation>
    </message>
    <message>
        <source>This invite link is damaged. Ask for a new one.</source>
        <translation>Este enlace de invitación está dañado. Pide uno nuevo.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Esta invitación ha caducado. Pide una nueva.</translation>
    </message>
</context>
<context>
    <name>HouseholdSection</name>
    <message>
        <source>Created “%1”.</source>
        <translation>Se ha creado «%1».</translation>
    </message>
    <message>
        <source>You left the space.</source>
        <translation>Has abandonado el espacio.</translation>
    </message>
    <message>
        <source>Removed. The space has a new key.</source>
        <translation>Miembro eliminado. El espacio tiene una clave nueva.</translation>
    </message>
    <message>
        <source>New Space...</source>
        <translation>Nuevo espacio...</translation>
    </message>
    <message>
        <source>Join with Invite...</source>
        <translation>Unirse con invitación...</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay: %1</source>
        <translation>No se puede conectar con el relay: %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay</source>
        <translation>No se puede conectar con el relay</translation>
    </message>
    <message>
        <source>You are not in a shared space yet. Create one and invite the people you live with, or join with an invite you received.</source>
        <translation>Aún no estás en ningún espacio compartido. Crea uno e invita a las personas con las que vives, o únete con una invitación que hayas recibido.</translation>
    </message>
    <message>
        <source>New Space</source>
        <translation>Nuevo espacio</translation>
    </message>
    <message>
        <source>A space shares grocery lists and meal plans with the people you invite.</source>
        <translation>Un espacio comparte listas de la compra y planes de comidas con las personas que invites.</translation>
    </message>
    <message>
        <source>Name of the space</source>
        <translation>Nombre del espacio</translation>
    </message>
    <message>
        <source>Our Kitchen</source>
        <translation>Nuestra cocina</translation>
    </message>
    <message>
        <source>Your name in the space</source>
        <translation>Tu nombre en el espacio</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Invite to “%1”</source>
        <translation>Invitar a «%1»</translation>
    </message>
    <message>
        <source>Choose how long the invite stays valid. It can be used once.</source>
        <translation>Elige cuánto tiempo será válida la invitación. Solo se puede usar una vez.</translation>
    </message>
    <message>
        <source>Let the person you invite scan this code, or send them the link.</source>
        <translation>Pide a la persona invitada que escanee este código o envíale el enlace.</translation>
    </message>
    <message>
        <source>Valid for</source>
        <translation>Válida durante</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>No caduca nunca</translation>
    </message>
    <message>
        <source>Invite QR code</source>
        <translation>Código QR de la invitación</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Anyone with this link can join your household until it is used or expires. Share it only with the person you invite.</source>
        <translation>Cualquiera con este enlace puede unirse a tu hogar hasta que se use o caduque. Compártelo solo con la persona que invites.</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Crear enlace</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Join a Space</source>
        <translation>Unirse a un espacio</translation>
    </message>
    <message>
        <source>Join with Invite</source>
        <translation>Unirse con invitación</translation>
    </message>
    <message>
        <source>Paste the invite link you received, or scan its QR code.</source>
        <translation>Pega el enlace de invitación que recibiste o escanea su código QR.</translation>
    </message>
    <message>
        <source>Paste invite link...</source>
        <translation>Pegar enlace de invitación...</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Escanear...</translation>
    </message>
    <message>
        <source>Join “%1”, invited by %2?</source>
        <translation>¿Unirte a «%1», invitado por %2?</translation>
    </message>
    <message>
        <source>The invite is valid until %1.</source>
        <translation>La invitación es válida hasta el %1.</translation>
    </message>
    <message>
        <source>The invite does not expire.</source>
        <translation>La invitación no caduca.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Scan Invite</source>
        <translation>Escanear invitación</translation>
    </message>
    <message>
        <source>Point your camera at the invite&apos;s QR code.</source>
        <translation>Apunta la cámara al código QR de la invitación.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>¿Abandonar «%1»?</translation>
    </message>
    <message>
        <source>Its shared lists and plans leave this device. To come back, you need a new invite.</source>
        <translation>Las listas y planes compartidos del espacio se quitarán de este dispositivo. Para volver, necesitarás una invitación nueva.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove %1 from “%2”?</source>
        <translation>¿Eliminar a %1 de «%2»?</translation>
    </message>
    <message>
        <source>The space gets a new key that %1 will not have. %1 keeps what they had until now, but sees nothing new.</source>
        <translation>El espacio recibe una clave nueva que %1 no tendrá. %1 conserva lo que tenía hasta ahora, pero no verá nada nuevo.</translation>
    </message>
</context>
<context>
    <name>ImageArea</name>
    <message>
        <source>Upload recipe image</source>
        <translation>Subir imagen de la receta</translation>
    </message>
    <message>
        <source>Recipe image</source>
        <translation>Imagen de la receta</translation>
    </message>
    <message>
        <source>Manage Images</source>
        <translation>Gestionar imágenes</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagen</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Manage Images</source>
        <translation>Gestionar imágenes</translation>
    </message>
    <message>
        <source>Add images to your recipe</source>
        <translation>Añade imágenes a tu receta</translation>
    </message>
    <message>
        <source>1 image - use arrows to reorder, first image is the main image</source>
        <translation>1 imagen: usa las flechas para reordenar; la primera es la principal</translation>
    </message>
    <message numerus="yes">
        <source>%n images - use arrows to reorder, first image is the main image</source>
        <translation>
            <numerusform>%n imagen: usa las flechas para reordenar; la primera es la principal</numerusform>
            <numerusform>%n imágenes: usa las flechas para reordenar; la primera es la principal</numerusform>
        </translation>
    </message>
    <message>
        <source>No images yet</source>
        <translation>Aún no hay imágenes</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Move up (make main)</source>
        <translation>Subir (hacer principal)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar esta imagen? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ImportPage</name>
    <message>
        <source>Importing recipe...</source>
        <translation>Importando receta…</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Go to Recipes</source>
        <translation>Ir a Recetas</translation>
    </message>
</context>
<context>
    <name>IngredientList</name>
    <message>
        <source>Tap to add ingredients...</source>
        <translation>Haz clic para añadir ingredientes…</translation>
    </message>
    <message>
        <source>One ingredient per line. Tap outside to save.</source>
        <translation>Un ingrediente por línea. Haz clic fuera para guardar.</translation>
    </message>
</context>
<context>
    <name>IngredientPanel</name>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 hechos</translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation>Raciones:</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>2+ hrs</source>
        <translation>2+ h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Buscar recetas…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Buscar recetas</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Mejor valoradas</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Platos rápidos</translation>
    </message>
    <message>
        <source>Advanced filters</source>
        <translation>Filtros avanzados</translation>
    </message>
    <message>
        <source>All Recipes</source>
        <translation>Todas las recetas</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 receta</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the shown recipes</source>
        <translation>Exportar las recetas mostradas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importar desde URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Tiempo de cocción</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>No se encontraron recetas</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>MagazineCard</name>
    <message>
        <source>Open %1 magazine</source>
        <translation>Abrir la revista «%1»</translation>
    </message>
    <message>
        <source>Cover for %1</source>
        <translation>Portada de «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagazineReader</name>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
</context>
<context>
    <name>MagazinesPage</name>
    <message>
        <source>Magazines</source>
        <translation>Revistas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Your Magazines</source>
        <translation>Tus revistas</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descubrir</translation>
    </message>
    <message>
        <source>No magazines yet</source>
        <translation>Aún no hay revistas</translation>
    </message>
    <message>
        <source>Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.</source>
        <translation>Crea tu propia revista seleccionando recetas, o añade más recetas con etiquetas para ver revistas generadas automáticamente.</translation>
    </message>
    <message>
        <source>Create Your First Magazine</source>
        <translation>Crear tu primera revista</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted.</source>
        <translation>¿Seguro que quieres eliminar esta revista? Esta acción no se puede deshacer. Las recetas no se eliminarán.</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Eliminar revista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>MealCalendar</name>
    <message>
        <source>Breakfast</source>
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>breakfast</source>
        <translation>desayuno</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>lunch</source>
        <translation>almuerzo</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>dinner</source>
        <translation>cena</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Merienda</translation>
    </message>
    <message>
        <source>snack</source>
        <translation>merienda</translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Remove meal</source>
        <translation>Quitar comida</translation>
    </message>
</context>
<context>
    <name>MealChip</name>
    <message>
        <source>Delete meal</source>
        <translation>Eliminar comida</translation>
    </message>
</context>
<context>
    <name>MealPlanStore</name>
    <message>
        <source>Failed to create meal plan</source>
        <translation>No se pudo crear el plan de comidas</translation>
    </message>
    <message>
        <source>Failed to add meal plan item</source>
        <translation>No se pudo añadir la comida al plan</translation>
    </message>
    <message>
        <source>Unknown Recipe</source>
        <translation>Receta desconocida</translation>
    </message>
</context>
<context>
    <name>MealPlansPage</name>
    <message>
        <source>Meal Plans</source>
        <translation>Plan de comidas</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista mensual</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Vista semanal</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Añadir receta al plan de comidas</translation>
    </message>
    <message>
        <source>Whose meal plan</source>
        <translation>De quién es el plan de comidas</translation>
    </message>
</context>
<context>
    <name>MealScheduler</name>
    <message>
        <source>Scheduled &quot;%1&quot; for %2
%3</source>
        <translation>Se ha programado «%1» para %2
%3</translation>
    </message>
</context>
<context>
    <name>MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Nuevo menú</translation>
    </message>
    <message>
        <source>No menus yet</source>
        <translation>Aún no hay menús</translation>
    </message>
    <message>
        <source>Create a menu for your next dinner party</source>
        <translation>Crea un menú para tu próxima cena con invitados</translation>
    </message>
    <message>
        <source>Select a menu to view</source>
        <translation>Selecciona un menú para verlo</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>o crea uno nuevo</translation>
    </message>
    <message>
        <source>Menu Details</source>
        <translation>Detalles del menú</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Añadir receta</translation>
    </message>
    <message>
        <source>To Grocery</source>
        <translation>A la compra</translation>
    </message>
    <message>
        <source>Delete menu</source>
        <translation>Eliminar menú</translation>
    </message>
    <message>
        <source>Remove from menu</source>
        <translation>Quitar del menú</translation>
    </message>
    <message>
        <source>No recipes in this menu yet</source>
        <translation>Aún no hay recetas en este menú</translation>
    </message>
    <message>
        <source>Add some recipes to get started</source>
        <translation>Añade algunas recetas para empezar</translation>
    </message>
    <message>
        <source>Add Recipe to Menu</source>
        <translation>Añadir receta al menú</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message numerus="yes">
        <source>Add %1 ingredients from %n recipes to a grocery list</source>
        <translation>
            <numerusform>Añadir %1 ingredientes de %n receta a una lista de la compra</numerusform>
            <numerusform>Añadir %1 ingredientes de %n recetas a una lista de la compra</numerusform>
        </translation>
    </message>
    <message>
        <source>Create New Menu</source>
        <translation>Crear menú</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Nombre del menú</translation>
    </message>
    <message>
        <source>e.g., Thanksgiving Dinner 2024</source>
        <translation>p. ej., Cena de Navidad 2024</translation>
    </message>
    <message>
        <source>Occasion (optional)</source>
        <translation>Ocasión (opcional)</translation>
    </message>
    <message>
        <source>e.g., Holiday, Dinner Party, BBQ</source>
        <translation>p. ej., Fiesta, Cena con amigos, Barbacoa</translation>
    </message>
    <message>
        <source>Create Menu</source>
        <translation>Crear menú</translation>
    </message>
</context>
<context>
    <name>MethodEditorView</name>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Título 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Título 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Título 3</translation>
    </message>
    <message>
        <source>Toggle bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Toggle italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Toggle bullet list</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Toggle ordered list</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Toggle blockquote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Insert horizontal rule</source>
        <translation>Insertar línea horizontal</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>MonthGroceryDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message>
        <source>Add %1 ingredients from %2 scheduled recipes to a grocery list</source>
        <translation>Añadir %1 ingredientes de %2 recetas programadas a una lista de la compra</translation>
    </message>
    <message>
        <source>Recipes to add:</source>
        <translation>Recetas que se añadirán:</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>MoreSheet</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Magazines</source>
        <translation>Revistas</translation>
    </message>
    <message>
        <source>Meal Plans</source>
        <translation>Plan de comidas</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>RatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
<context>
    <name>ReaderCover</name>
    <message numerus="yes">
        <source>%n Recipe</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Recipes</source>
        <translation>
            <numerusform>%n receta</numerusform>
            <numerusform>%n recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation>Empezar a leer</translation>
    </message>
    <message>
        <source>Swipe to navigate</source>
        <translation>Desliza para pasar página</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Eliminar revista</translation>
    </message>
</context>
<context>
    <name>ReaderRecipePage</name>
    <message>
        <source>Add to grocery list</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message>
        <source>Schedule meal</source>
        <translation>Programar comida</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Elaboración</translation>
    </message>
</context>
<context>
    <name>RecipeBody</name>
    <message>
        <source>Recipe Title</source>
        <translation>Título de la receta</translation>
    </message>
    <message>
        <source>Add a description...</source>
        <translation>Añadir una descripción…</translation>
    </message>
    <message>
        <source>Prep &amp; Cook Times</source>
        <translation>Tiempos de preparación y cocción</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>e.g. 4</source>
        <translation>p. ej., 4</translation>
    </message>
    <message>
        <source>Prep Time</source>
        <translation>Tiempo de preparación</translation>
    </message>
    <message>
        <source>e.g. 15 mins</source>
        <translation>p. ej., 15 min</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Tiempo de cocción</translation>
    </message>
    <message>
        <source>e.g. 30 mins</source>
        <translation>p. ej., 30 min</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>e.g. 45 mins</source>
        <translation>p. ej., 45 min</translation>
    </message>
    <message>
        <source>Source &amp; Tags</source>
        <translation>Fuente y etiquetas</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL de origen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Elaboración</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Tips, changes, how it keeps...</source>
        <translation>Consejos, cambios, conservación…</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Información nutricional</translation>
    </message>
    <message>
        <source>e.g. Calories: 320</source>
        <translation>p. ej., Calorías: 320</translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation>Añadir notas</translation>
    </message>
    <message>
        <source>Add Nutrition</source>
        <translation>Añadir información nutricional</translation>
    </message>
</context>
<context>
    <name>RecipeExport</name>
    <message>
        <source>Prep: %1</source>
        <translation>Preparación: %1</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <translation>Cocción: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Servings: %1</source>
        <translation>Raciones: %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Elaboración</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Información nutricional</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Fuente: %1</translation>
    </message>
    <message>
        <source>Prep Time: %1</source>
        <translation>Tiempo de preparación: %1</translation>
    </message>
    <message>
        <source>Cook Time: %1</source>
        <translation>Tiempo de cocción: %1</translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation>Tiempo total: %1</translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation>Ingredientes:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Elaboración:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Nutrition:</source>
        <translation>Información nutricional:</translation>
    </message>
</context>
<context>
    <name>RecipeExporter</name>
    <message>
        <source>The recipes could not be read</source>
        <translation>No se pudieron leer las recetas</translation>
    </message>
    <message>
        <source>Recipes (%1)</source>
        <translation>Recetas (%1)</translation>
    </message>
    <message>
        <source>Could not compress the recipe &quot;%1&quot;</source>
        <translation>No se pudo comprimir la receta «%1»</translation>
    </message>
    <message>
        <source>None of the chosen recipes exist</source>
        <translation>No existe ninguna de las recetas elegidas</translation>
    </message>
</context>
<context>
    <name>RecipeOperations</name>
    <message>
        <source>Failed to create recipe</source>
        <translation>No se pudo crear la receta</translation>
    </message>
    <message>
        <source>Invalid recipe tag data</source>
        <translation>Datos de etiqueta no válidos</translation>
    </message>
    <message>
        <source>Failed to create recipe tag</source>
        <translation>No se pudo crear la etiqueta</translation>
    </message>
    <message>
        <source>Invalid image data</source>
        <translation>Datos de imagen no válidos</translation>
    </message>
    <message>
        <source>Failed to create image</source>
        <translation>No se pudo crear la imagen</translation>
    </message>
</context>
<context>
    <name>RecipePanel</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Editar receta</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Cocinar</translation>
    </message>
    <message>
        <source>Add to grocery list</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message>
        <source>Schedule on meal plan</source>
        <translation>Programar en el plan de comidas</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Añadir a la lista de la compra</translation>
    </message>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Programar en el plan de comidas</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Imprimir receta</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <translation>Copiar como texto</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Eliminar receta</translation>
    </message>
    <message>
        <source>In “%1”</source>
        <translation>En «%1»</translation>
    </message>
    <message>
        <source>Save to My Recipes</source>
        <translation>Guardar en mis recetas</translation>
    </message>
</context>
<context>
    <name>RecipePicker</name>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Añadir receta al plan de comidas</translation>
    </message>
    <message>
        <source>Search and select a recipe to add to your meal plan</source>
        <translation>Busca una receta y añádela a tu plan de comidas</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Buscar recetas…</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Mejor valoradas</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Platos rápidos</translation>
    </message>
    <message>
        <source>Tags (%1)</source>
        <translation>Etiquetas (%1)</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Buscar etiquetas…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>No se encontraron etiquetas.</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 receta</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 recetas</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>No se encontraron recetas</translation>
    </message>
    <message>
        <source>Loading recipes...</source>
        <translation>Cargando recetas…</translation>
    </message>
</context>
<context>
    <name>ScannerDialog</name>
    <message>
        <source>Scan QR Code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>Point your camera at a Pantrel sync QR code to sync your data.</source>
        <translation>Apunta la cámara a un código QR de sincronización de Pantrel para sincronizar tus datos.</translation>
    </message>
    <message>
        <source>Starting camera...</source>
        <translation>Iniciando cámara…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open Image...</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScheduleMealDialog</name>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Programar en el plan de comidas</translation>
    </message>
    <message>
        <source>Add “%1” to your meal plan</source>
        <translation>Añadir «%1» a tu plan de comidas</translation>
    </message>
    <message>
        <source>Meal Type</source>
        <translation>Tipo de comida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
</context>
<context>
    <name>SearchableListPopup</name>
    <message>
        <source>Search...</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Sin resultados.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Manage your sync settings and data</source>
        <translation>Gestiona la sincronización y tus datos</translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation>Sincronizar dispositivos</translation>
    </message>
    <message>
        <source>Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.</source>
        <translation>Escanea este código QR en otro dispositivo para sincronizar tus recetas, o escanea aquí el código de otro dispositivo.</translation>
    </message>
    <message>
        <source>Scan QR Code from Another Device</source>
        <translation>Escanear el código QR de otro dispositivo</translation>
    </message>
    <message>
        <source>Show My Sync Code</source>
        <translation>Mostrar mi código de sincronización</translation>
    </message>
    <message>
        <source>Sync QR code</source>
        <translation>Código QR de sincronización</translation>
    </message>
    <message>
        <source>Sync Link</source>
        <translation>Enlace de sincronización</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Share this link or QR code to sync another device.</source>
        <translation>Comparte este enlace o código QR para sincronizar otro dispositivo.</translation>
    </message>
    <message>
        <source>Show Mnemonic</source>
        <translation>Mostrar frase de recuperación</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase</translation>
    </message>
    <message>
        <source>Keep this phrase secret. Anyone with it can access your data.</source>
        <translation>Mantén esta frase en secreto. Quien la tenga puede acceder a tus datos.</translation>
    </message>
    <message>
        <source>Enter Mnemonic Manually</source>
        <translation>Introducir frase manualmente</translation>
    </message>
    <message>
        <source>Enter mnemonic phrase...</source>
        <translation>Introduce la frase de recuperación…</translation>
    </message>
    <message>
        <source>Sync with this Mnemonic</source>
        <translation>Sincronizar con esta frase</translation>
    </message>
    <message>
        <source>Relay Server</source>
        <translation>Servidor relay</translation>
    </message>
    <message>
        <source>Configure which sync relay to connect to. Leave blank to use the default.</source>
        <translation>Elige a qué relay de sincronización conectarte. Déjalo en blanco para usar el predeterminado.</translation>
    </message>
    <message>
        <source>Relay URL</source>
        <translation>URL del relay</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Optional auth token</source>
        <translation>Token de autenticación opcional</translation>
    </message>
    <message>
        <source>Save &amp; Reconnect</source>
        <translation>Guardar y reconectar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Customize how recipes are displayed</source>
        <translation>Personaliza la vista de las recetas</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Convert ingredient quantities when viewing recipes</source>
        <translation>Convertir las cantidades al ver las recetas</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Inline Ingredient Quantities</source>
        <translation>Cantidades en los pasos</translation>
    </message>
    <message>
        <source>Show quantities from the ingredient list on highlighted ingredients in cooking mode steps</source>
        <translation>Mostrar en los pasos del modo cocina las cantidades de la lista de ingredientes junto a los ingredientes resaltados</translation>
    </message>
    <message>
        <source>Import Ratings</source>
        <translation>Importar valoraciones</translation>
    </message>
    <message>
        <source>Include ratings when importing recipes from the web or Paprika</source>
        <translation>Incluir las valoraciones al importar recetas de la web o de Paprika</translation>
    </message>
    <message>
        <source>Trim &quot;Recipe&quot; from Names</source>
        <translation>Quitar «Recipe» de los nombres</translation>
    </message>
    <message>
        <source>Automatically remove &quot;Recipe&quot; from the beginning or end of imported recipe names</source>
        <translation>Quitar automáticamente «Recipe» al principio o al final de los nombres de las recetas importadas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the interface, dates and ingredient lines on this device</source>
        <translation>Idioma de la interfaz, las fechas y las líneas de ingredientes en este dispositivo</translation>
    </message>
    <message>
        <source>The new language shows after Pantrel restarts.</source>
        <translation>El nuevo idioma se mostrará al reiniciar Pantrel.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Organize recipes into categories and subcategories</source>
        <translation>Organiza las recetas en categorías y subcategorías</translation>
    </message>
    <message>
        <source>No categories yet. Create your first one below.</source>
        <translation>Aún no hay categorías. Crea la primera abajo.</translation>
    </message>
    <message>
        <source>Delete category %1</source>
        <translation>Eliminar la categoría %1</translation>
    </message>
    <message>
        <source>Category name...</source>
        <translation>Nombre de la categoría…</translation>
    </message>
    <message>
        <source>Parent category (optional)</source>
        <translation>Categoría superior (opcional)</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Importar recetas</translation>
    </message>
    <message>
        <source>Import recipes from other apps or websites</source>
        <translation>Importa recetas de otras apps o sitios web</translation>
    </message>
    <message>
        <source>Fix Image Sync</source>
        <translation>Reparar sincronización de imágenes</translation>
    </message>
    <message>
        <source>Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay&apos;s message limit and fail to sync.</source>
        <translation>Vuelve a comprimir las imágenes demasiado grandes para que se sincronicen entre dispositivos. Las imágenes de más de ~4 MB pueden superar el límite de mensajes del relay y no sincronizarse.</translation>
    </message>
    <message>
        <source>Optimize Images for Sync</source>
        <translation>Optimizar imágenes para sincronizar</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>Actions that will remove access to your current data</source>
        <translation>Acciones que eliminarán el acceso a tus datos actuales</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <translation>Empezar de cero</translation>
    </message>
    <message>
        <source>Confirm Sync</source>
        <translation>Confirmar sincronización</translation>
    </message>
    <message>
        <source>This will replace your current data with data from the synced device. This action cannot be undone.</source>
        <translation>Tus datos actuales se reemplazarán por los del dispositivo sincronizado. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Start with a new account?</source>
        <translation>¿Empezar con una cuenta nueva?</translation>
    </message>
    <message>
        <source>This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.</source>
        <translation>Se generará un nuevo código de sincronización y se creará una cuenta nueva. Perderás el acceso a tus recetas, planes de comidas y listas de la compra actuales en este dispositivo. Si tienes guardado tu código de sincronización actual, podrás recuperar el acceso más adelante.</translation>
    </message>
    <message>
        <source>Syncing your data...</source>
        <translation>Sincronizando tus datos…</translation>
    </message>
    <message>
        <source>Please don&apos;t close the app</source>
        <translation>No cierres la app</translation>
    </message>
    <message>
        <source>Household</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Share grocery lists and meal plans with the people you live with. Your own recipes stay yours.</source>
        <translation>Comparte listas de la compra y planes de comidas con las personas con las que vives. Tus recetas siguen siendo tuyas.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Scanner element not found</source>
        <translation>No se encontró el elemento del escáner</translation>
    </message>
    <message>
        <source>Camera permission denied. Please allow camera access.</source>
        <translation>Permiso de cámara denegado. Permite el acceso a la cámara.</translation>
    </message>
    <message>
        <source>No camera found. Please use a device with a camera.</source>
        <translation>No se encontró ninguna cámara. Usa un dispositivo con cámara.</translation>
    </message>
    <message>
        <source>Failed to start camera</source>
        <translation>No se pudo iniciar la cámara</translation>
    </message>
    <message>
        <source>All images are already optimized for sync.</source>
        <translation>Todas las imágenes ya están optimizadas para sincronizar.</translation>
    </message>
    <message>
        <source>Recompressed 1 image.</source>
        <translation>1 imagen recomprimida.</translation>
    </message>
    <message>
        <source>Recompressed %1 images.</source>
        <translation>%1 imágenes recomprimidas.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 con errores.</translation>
    </message>
</context>
<context>
    <name>SharedMark</name>
    <message>
        <source>Shared in %1</source>
        <translation>Compartida en %1</translation>
    </message>
    <message>
        <source>Shared · %1</source>
        <translation>Compartida · %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Your personal recipe book</source>
        <translation>Tu recetario personal</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Añadir receta</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
</context>
<context>
    <name>SourceControl</name>
    <message>
        <source>Add source URL...</source>
        <translation>Añadir URL de origen…</translation>
    </message>
    <message>
        <source>Edit source URL</source>
        <translation>Editar URL de origen</translation>
    </message>
    <message>
        <source>Open source URL</source>
        <translation>Abrir URL de origen</translation>
    </message>
</context>
<context>
    <name>SpaceCard</name>
    <message>
        <source>Invite...</source>
        <translation>Invitar...</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Eliminar a %1</translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <source>Remove tag %1</source>
        <translation>Quitar la etiqueta %1</translation>
    </message>
</context>
<context>
    <name>TagControl</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Type tag...</source>
        <translation>Escribe una etiqueta…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>TimerChip</name>
    <message>
        <source>Pause timer</source>
        <translation>Pausar temporizador</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Reanudar temporizador</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Reiniciar temporizador</translation>
    </message>
    <message>
        <source>Dismiss timer</source>
        <translation>Cerrar temporizador</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Version %1 is available</source>
        <translation>La versión %1 está disponible</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización…</translation>
    </message>
    <message>
        <source>Update ready — restarting...</source>
        <translation>Actualización lista — reiniciando…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>UrlImportDialog</name>
    <message>
        <source>Import from URL</source>
        <translation>Importar desde URL</translation>
    </message>
    <message>
        <source>Paste a recipe URL and we&apos;ll extract the recipe automatically.</source>
        <translation>Pega la URL de una receta y la extraeremos automáticamente.</translation>
    </message>
    <message>
        <source>https://example.com/recipes/lemon-tart</source>
        <translation>https://example.com/recetas/tarta-de-limon</translation>
    </message>
    <message>
        <source>Recipe URL</source>
        <translation>URL de la receta</translation>
    </message>
    <message>
        <source>Fetching and parsing recipe...</source>
        <translation>Obteniendo y analizando la receta…</translation>
    </message>
    <message>
        <source>Recipe Imported</source>
        <translation>Receta importada</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Another</source>
        <translation>Importar otra</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Abrir receta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>Add meal</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No meals</source>
        <translation>Sin comidas</translation>
    </message>
    <message>
        <source>Delete meal</source>
        <translation>Eliminar comida</translation>
    </message>
</context>
<context>
    <name>pantrel::households</name>
    <message>
        <source>This invite has already been used. Ask for a new one.</source>
        <translation>Esta invitación ya se ha usado. Pide una nueva.</translation>
    </message>
    <message>
        <source>This invite is no longer valid. Ask for a new one.</source>
        <translation>Esta invitación ya no es válida. Pide una nueva.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Te han eliminado de este espacio.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::Done</name>
    <message>
        <source>The store is not open.</source>
        <translation>El almacén de datos no está abierto.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdController</name>
    <message>
        <source>No invite found in this QR code.</source>
        <translation>No se encontró ninguna invitación en este código QR.</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Uniéndote…</translation>
    </message>
    <message>
        <source>You left this space.</source>
        <translation>Has abandonado este espacio.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Te han eliminado de este espacio.</translation>
    </message>
    <message>
        <source>The invite was refused.</source>
        <translation>Se rechazó la invitación.</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>alguien</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>No se pudo copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>No hay ninguna imagen de código QR en el portapapeles.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdSpaces</name>
    <message>
        <source>Give the space a name of up to 200 characters.</source>
        <translation>Pon al espacio un nombre de 200 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Give your name of up to 200 characters.</source>
        <translation>Indica un nombre de 200 caracteres como máximo.</translation>
    </message>
    <message>
        <source>This device is not a member of that space.</source>
        <translation>Este dispositivo no es miembro de ese espacio.</translation>
    </message>
    <message>
        <source>An invite lasts from 1 hour to 1 year.</source>
        <translation>Una invitación dura de 1 hora a 1 año.</translation>
    </message>
    <message>
        <source>This space cannot be shared by a link.</source>
        <translation>Este espacio no se puede compartir con un enlace.</translation>
    </message>
    <message>
        <source>You are already in this space.</source>
        <translation>Ya estás en este espacio.</translation>
    </message>
    <message>
        <source>To go, leave the space instead.</source>
        <translation>Para irte, abandona el espacio.</translation>
    </message>
    <message>
        <source>That person is not a member of this space.</source>
        <translation>Esa persona no es miembro de este espacio.</translation>
    </message>
    <message>
        <source>Leave the space first.</source>
        <translation>Abandona primero el espacio.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Esta invitación ha caducado. Pide una nueva.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::FileImportModel</name>
    <message>
        <source>%1 of %2 recipes</source>
        <translation>%1 de %2 recetas</translation>
    </message>
    <message>
        <source>Extracting recipes...</source>
        <translation>Extrayendo recetas…</translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation>Importando recetas…</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Importar recetas</translation>
    </message>
    <message>
        <source>Unsupported file type. Supported formats: %1</source>
        <translation>Tipo de archivo no compatible. Formatos compatibles: %1</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>no es un archivo local</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::import::ImportPageModel</name>
    <message>
        <source>Could not extract a recipe from %1</source>
        <translation>No se pudo extraer una receta de %1</translation>
    </message>
    <message>
        <source>No recipe data received. Make sure the Pantrel extension is installed.</source>
        <translation>No se recibieron datos de la receta. ¿Está instalada la extensión de Pantrel?</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>No se pudo guardar la receta.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::UrlImportModel</name>
    <message>
        <source>Could not extract a recipe from this page. Make sure the URL points to a recipe.</source>
        <translation>No se encontró ninguna receta en esta página. ¿La URL lleva a una receta?</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>No se pudo guardar la receta.</translation>
    </message>
</context>
<context>
    <name>pantrel::planning::MealPlanController</name>
    <message>
        <source>Mine</source>
        <translation>El mío</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::CategoryStore</name>
    <message>
        <source>Failed to create category</source>
        <translation>No se pudo crear la categoría</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::ExportController</name>
    <message>
        <source>Pantrel recipes</source>
        <translation>Recetas de Pantrel</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Exportar receta</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Recipes</source>
        <translation>
            <numerusform>Exportar %n receta</numerusform>
            <numerusform>Exportar %n recetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Paprika archive (*.paprikarecipes)</source>
        <translation>Archivo de Paprika (*.paprikarecipes)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>Exported 1 recipe</source>
        <translation>1 receta exportada</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes</source>
        <translation>
            <numerusform>%n receta exportada</numerusform>
            <numerusform>%n recetas exportadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::KeepAwake</name>
    <message>
        <source>Cooking mode is open</source>
        <translation>El modo cocina está abierto</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::MethodEditor</name>
    <message>
        <source>Heading %1</source>
        <translation>Título %1</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::RecipeEditorModel</name>
    <message>
        <source>Failed to upload image. The file may be too large or in an unsupported format.</source>
        <translation>No se pudo subir la imagen. Puede que el archivo sea demasiado grande o tenga un formato no compatible.</translation>
    </message>
    <message>
        <source>Recipe copied to clipboard</source>
        <translation>Receta copiada al portapapeles</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Imprimir receta</translation>
    </message>
    <message>
        <source>Could not save the recipe</source>
        <translation>No se pudo guardar la receta</translation>
    </message>
    <message>
        <source>Saved to your recipes</source>
        <translation>Guardada en tus recetas</translation>
    </message>
</context>
<context>
    <name>pantrel::settings::SettingsController</name>
    <message>
        <source>Invalid QR code. Please scan a valid Pantrel sync code.</source>
        <translation>Código QR no válido. Escanea un código de sincronización de Pantrel válido.</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>No se pudo copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrico</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperial</translation>
    </message>
    <message>
        <source>Units set to %1</source>
        <translation>Unidades: %1</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Relay settings saved. Reloading...</source>
        <translation>Ajustes del relay guardados. Recargando…</translation>
    </message>
    <message>
        <source>No parent (top level)</source>
        <translation>Sin categoría superior (nivel principal)</translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; created</source>
        <translation>Categoría «%1» creada</translation>
    </message>
    <message>
        <source>Scanning images...</source>
        <translation>Analizando imágenes…</translation>
    </message>
    <message>
        <source>Compressing %1/%2...</source>
        <translation>Comprimiendo %1/%2…</translation>
    </message>
    <message>
        <source>Failed to recompress images.</source>
        <translation>No se pudieron recomprimir las imágenes.</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>No hay imagen de código QR en el portapapeles.</translation>
    </message>
</context>
</TS>
