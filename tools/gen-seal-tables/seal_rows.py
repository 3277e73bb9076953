"""The seal catalogue's rows, in table order, for the table generators: interior sheets
1 to 26 with their items, then floors and wallpapers, eight a sheet."""

# Sheet stem -> items in row order.
INTERIOR_SHEETS = [
    ("Bed_00", "Rug Bed Table Chair Tea_set Alarm Book Flower Window Lamp Postcard Clock Shelf_A Shelf_B"),
    ("Bed_01", "Light Chest Closet Sofa Shelf Easel Lamp Desk Slipper Fish Window"),
    ("Bed_02", "Garland Rug Chest Dresser Tree Trash Mirror Tissue Cushion Doll Bag Cosmetics"),
    ("Kit_00", "Fan Light Rug Stove Microwave Chest_A Chest_B Sink Plant Pot Faucet Cup Dish Seasoning Kitchenware_A Kitchenware_B Shelf_A Shelf_B"),
    ("Kit_01", "Table Chair Shelf_A Shelf_B Freezer Plant_A Plant_B Seasoning Dish Cup Wine Photo_A Photo_B Sweets Ornament Book Window Shelf_C"),
    ("Boy_00", "Light Rug Desk Chair Bed Rack Decoration Lamp Pen Ball Blocks Ruck Book_A Book_B Clothes Window Clock"),
    ("Boy_01", "Airplane Helicopter Toy_box Box_A Box_B Box_C Slide Train Car Chair Bucket_A Bucket_B Block Doll Shelf_A Shelf_B Picture"),
    ("Lan_00", "Steps Bag Shelf Phone Desk Stand Shoes_A Shoes_B Frame Plant"),
    ("Lan_01", "Plant Steps Hat Clock Box_A Box_B Shelf Shose_box Shose_A Shose_B Umbrella Board Bag Light"),
    ("Lan_02", "Light Rug_A Rug_B Shoes_A Shoes_B Flower Lamp Plant Chair Dresser Ruck Bag Hat Mirror Window"),
    ("Liv_00", "Rug Chest_A Chest_B Sofa Chair Bookshelf Book_A Book_B Ornament Flower_A Flower_B Flower_C Shelf_A Shelf_B Shelf_C"),
    ("Liv_01", "Light Chest_A Table_A Table_B TV Flower_A Flower_B Light_stand Guitar Cup Tea Cake Window Clock Picture"),
    ("Bat_00", "Light Curtain Rug Bathtub Towel Flower Chest Soap Bottle Slipper Bathrobe Window Shelf"),
    ("Bat_01", "Rug Shower Chest Table Chair Toilet Flower Paper Towel Window Shelf"),
    ("Bat_02", "Wash Chair Wagon Stepladder Soap Towel Hairdryer Cup Flower Window Shelf_A Shelf_B Shelf_C Mirror"),
    ("Stu_00", "Bookshelf_A Bookshelf_B Chair Table_A Table_B Book_A Book_B Wine Bookstand Lamp Candle Ladder"),
    ("Stu_01", "Light Desk Shelf Chair Lamp Toy Ship Bag Book Telescope Pen Map Window"),
    ("Stu_02", "Bookshelf Chest Fireplace Book_A Book_B Chess Crystal Mirror Camera Plant Candle Clock Shelf"),
    ("Lad_00", "Light Piano Desk Chair Box_A Box_B Box_C Ball Duck Tea Doll Stationery Clothing Balloon Wall_A Wall_B Wall_C Shelf"),
    ("Lad_01", "Light Rug Dresser Chair Bed Doll Whale Giraffe Mirror Cosmetics Flower Window Blind Shelf"),
    ("Rar_00", "Slip Box Squirrel_A Squirrel_B Ship Frog_A Frog_B Whale Rabbit Horse Cage Net"),
    ("Rar_01", "Catwolk Sofa Penguin Bear Rabbit Cake_A Cake_B Cup Can Bookshelf Dog Basket Bag Table Wool Picuture"),
    ("Rar_02", "Car Baggage Picture Bag Conductor Bicycle Block Dog Bear"),
    ("Rar_03", "Cat Snowman Balloon Car Chest Lantern Beaver Mouse Monkey_A Monkey_B Monkey_C Rabbit Bear"),
    ("Rar_04", "Umbrella Ship Doll Tree Snowman Sweets Pumpkin Wool Signboard Clock Photo_A Photo_B Photo_C Photo_D Photo_E Flower_A Flower_B Flower_C Flower_D"),
    ("Rar_05", "Rug House Bed Tunnel Sharpen Food Walk Toy Cat_wh Cat_re Cat_bl Cat_ye Cat_gr Cat_wa Cat_pu Window Key Clock Shelf_A Shelf_B"),
]

FLOOR_SHEETS = [f"Flo_{nn:02}" for nn in range(6)]
WALL_SHEETS = [f"Wal_{nn:02}" for nn in range(6)]


def rows():
    """(row, sheet number 1-38, stem, item, kind) for every row; kind is Itr, Flo or Wal."""
    out = []
    for sheet, (stem, items) in enumerate(INTERIOR_SHEETS, start=1):
        for item in items.split():
            out.append((len(out), sheet, stem, item, "Itr"))
    for kind, first, stems in (("Flo", 27, FLOOR_SHEETS), ("Wal", 33, WALL_SHEETS)):
        for nn, stem in enumerate(stems):
            for mm in range(8):
                out.append((len(out), first + nn, stem, f"{mm:02}", kind))
    assert len(out) == 469
    return out


def name(stem, item):
    return f"spr_01_01_Img_Itr_{stem}_{item}"
