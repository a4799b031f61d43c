// Text in each language the judgement knows, written for this program: the letter pairs it
// counts in them are what a language looks like to it. Kept apart from the tests' sentences, so
// the tests judge text the counts never saw.

#include "jazyky.h"

// clang-format off
const text_jazyka texty_jazykov[] = {
{ "sk", rodina_jazyka::stredna, "áäčďéíĺľňóôŕšťúýž", R"(
Včera večer sme sa vrátili z hôr, kde sme strávili celý týždeň v malej drevenej chate.
Ráno bola hmla taká hustá, že sme nevideli ani na druhý breh rieky. Deti sa tešili na
snehuliaka, ale sneh sa roztopil skôr, než sa stihli obliecť. Starý otec nám rozprával o
časoch, keď sa do mesta chodilo pešo a chlieb sa piekol doma v peci. Ľudia boli chudobní,
no vraj šťastnejší. Zajtra ráno pôjdem do obchodu kúpiť mlieko, maslo, syr a čerstvé
pečivo. Ak bude pekné počasie, popoludní si zahráme futbal na ihrisku za školou. Mesto
opravuje most cez Dunaj a autobusy jazdia obchádzkou, takže do práce cestujem dlhšie ako
obvykle. Naša susedka pestuje v záhrade paradajky, papriku, uhorky a veľa kvetov; každé
leto nám prinesie košík ovocia. Prečo si mi nezavolal? Čakal som na teba pred divadlom
takmer hodinu. Ťava v zoologickej záhrade žula seno a pozerala sa na nás ľahostajne.
Vo štvrtok máme poradu o rozpočte a potom musím dokončiť správu pre riaditeľa. Chcel by
som sa naučiť po nemecky, lebo budúci rok budeme pracovať s firmou z Rakúska. Žiaci
písali diktát a učiteľka im potom vysvetlila, kde urobili chyby. Dážď bubnoval na okná.
)" },
{ "cs", rodina_jazyka::stredna, "áčďéěíňóřšťúůýž", R"(
Včera večer jsme se vrátili z hor, kde jsme strávili celý týden v malé dřevěné chatě.
Ráno byla mlha tak hustá, že jsme neviděli ani na druhý břeh řeky. Děti se těšily na
sněhuláka, ale sníh roztál dřív, než se stačily obléknout. Dědeček nám vyprávěl o časech,
kdy se do města chodilo pěšky a chléb se pekl doma v peci. Lidé byli chudí, ale prý
šťastnější. Zítra ráno půjdu do obchodu koupit mléko, máslo, sýr a čerstvé pečivo. Pokud
bude hezké počasí, odpoledne si zahrajeme fotbal na hřišti za školou. Město opravuje most
přes Vltavu a tramvaje jezdí objížďkou, takže do práce cestuji déle než obvykle. Naše
sousedka pěstuje na zahradě rajčata, papriky, okurky a spoustu květin; každé léto nám
přinese košík ovoce. Proč jsi mi nezavolal? Čekal jsem na tebe před divadlem skoro hodinu.
Ve čtvrtek máme poradu o rozpočtu a potom musím dokončit zprávu pro ředitele. Chtěl bych se
naučit německy, protože příští rok budeme spolupracovat s firmou z Rakouska. Žáci psali
diktát a učitelka jim potom vysvětlila, kde udělali chyby. Déšť bubnoval do oken a vítr
ohýbal stromy. Říkala, že přijde v úterý, ale neukázala se ani ve středu.
)" },
{ "pl", rodina_jazyka::stredna, "ąćęłńóśźż", R"(
Wczoraj wieczorem wróciliśmy z gór, gdzie spędziliśmy cały tydzień w małym drewnianym
domku. Rano mgła była tak gęsta, że nie widzieliśmy nawet drugiego brzegu rzeki. Dzieci
cieszyły się na bałwana, ale śnieg stopniał, zanim zdążyły się ubrać. Dziadek opowiadał
nam o czasach, kiedy do miasta chodziło się pieszo, a chleb piekło się w domu. Ludzie byli
biedni, ale podobno szczęśliwsi. Jutro rano pójdę do sklepu kupić mleko, masło, ser i
świeże pieczywo. Jeśli będzie ładna pogoda, po południu zagramy w piłkę na boisku za
szkołą. Miasto remontuje most na Wiśle i autobusy jeżdżą objazdem, więc dojeżdżam do pracy
dłużej niż zwykle. Nasza sąsiadka uprawia w ogrodzie pomidory, paprykę, ogórki i mnóstwo
kwiatów; każdego lata przynosi nam kosz owoców. Dlaczego do mnie nie zadzwoniłeś? Czekałem
na ciebie przed teatrem prawie godzinę. W czwartek mamy zebranie w sprawie budżetu, a potem
muszę skończyć sprawozdanie dla dyrektora. Chciałbym nauczyć się niemieckiego, bo w
przyszłym roku będziemy współpracować z firmą z Austrii. Źle się czuję, więc zostanę w
łóżku. Żółta łódź płynęła powoli po jeziorze, a łabędzie pływały obok.
)" },
{ "hu", rodina_jazyka::stredna, "áéíóöőúüű", R"(
Tegnap este visszatértünk a hegyekből, ahol egy egész hetet töltöttünk egy kis faházban.
Reggel olyan sűrű volt a köd, hogy a folyó túlsó partját sem láttuk. A gyerekek hóembert
akartak építeni, de a hó elolvadt, mielőtt felöltöztek volna. Nagyapa arról mesélt, hogy
régen gyalog jártak be a városba, és otthon sütötték a kenyeret. Az emberek szegények
voltak, de állítólag boldogabbak. Holnap reggel elmegyek a boltba tejet, vajat, sajtot és
friss péksüteményt venni. Ha szép idő lesz, délután focizunk az iskola mögötti pályán. A
város felújítja a Duna-hidat, ezért a buszok kerülőúton járnak, és tovább tart az út a
munkahelyemre. A szomszédasszonyunk paradicsomot, paprikát, uborkát és rengeteg virágot
termeszt a kertjében; minden nyáron hoz nekünk egy kosár gyümölcsöt. Miért nem hívtál fel?
Majdnem egy órát vártam rád a színház előtt. Csütörtökön megbeszélésünk lesz a
költségvetésről, utána be kell fejeznem a jelentést az igazgatónak. Szeretnék megtanulni
németül, mert jövőre egy osztrák céggel fogunk együtt dolgozni. Ősszel hullanak a levelek,
és a tűz melegében ülünk. Köszönöm szépen, nagyon ízletes volt az ebéd.
)" },
{ "sl", rodina_jazyka::stredna, "čšžćđ", R"(
Včeraj zvečer smo se vrnili iz hribov, kjer smo preživeli cel teden v majhni leseni koči.
Zjutraj je bila megla tako gosta, da nismo videli niti drugega brega reke. Otroci so se
veselili sneženega moža, a sneg se je stopil, preden so se utegnili obleči. Dedek nam je
pripovedoval o časih, ko so v mesto hodili peš in so kruh pekli doma. Ljudje so bili
revni, a menda srečnejši. Jutri zjutraj grem v trgovino po mleko, maslo, sir in svež kruh.
Če bo lepo vreme, bomo popoldne igrali nogomet na igrišču za šolo. Mesto obnavlja most čez
Savo in avtobusi vozijo po obvozu, zato potujem v službo dlje kot običajno. Naša soseda na
vrtu goji paradižnik, papriko, kumare in veliko rož; vsako poletje nam prinese košaro
sadja. Zakaj me nisi poklical? Čakal sem te pred gledališčem skoraj eno uro. V četrtek
imamo sestanek o proračunu, potem pa moram dokončati poročilo za direktorja. Rad bi se
naučil nemško, ker bomo prihodnje leto sodelovali s podjetjem iz Avstrije. Žaba je
skočila v ribnik. Šolarji so pisali nareke in učiteljica jim je razložila napake.
)" },
{ "hr", rodina_jazyka::stredna, "čćđšž", R"(
Jučer navečer vratili smo se s planine, gdje smo proveli cijeli tjedan u maloj drvenoj
kolibi. Ujutro je magla bila tako gusta da nismo vidjeli ni drugu obalu rijeke. Djeca su
se veselila snjegoviću, ali snijeg se otopio prije nego što su se stigla obući. Djed nam
je pričao o vremenima kad se u grad išlo pješice, a kruh se pekao kod kuće. Ljudi su bili
siromašni, ali navodno sretniji. Sutra ujutro idem u dućan kupiti mlijeko, maslac, sir i
svježi kruh. Ako bude lijepo vrijeme, poslijepodne ćemo igrati nogomet na igralištu iza
škole. Grad obnavlja most preko Save pa autobusi voze zaobilaznicom, zato mi do posla
treba više nego obično. Naša susjeda u vrtu uzgaja rajčice, papriku, krastavce i mnogo
cvijeća; svakog ljeta donese nam košaru voća. Zašto me nisi nazvao? Čekao sam te ispred
kazališta gotovo sat vremena. U četvrtak imamo sastanak o proračunu, a zatim moram
dovršiti izvješće za ravnatelja. Htio bih naučiti njemački, jer ćemo iduće godine
surađivati s tvrtkom iz Austrije. Đak je žurio u školu. Otišli smo na more, gdje je sunce
pržilo cijeli dan, a navečer smo jeli ribu i pili domaće vino.
)" },
{ "ro", rodina_jazyka::stredna, "ăâîşţșț", R"(
Ieri seară ne-am întors de la munte, unde am petrecut o săptămână întreagă într-o cabană
mică de lemn. Dimineaţa ceaţa era atât de deasă, încât nu vedeam nici celălalt mal al
râului. Copiii se bucurau de omul de zăpadă, dar zăpada s-a topit înainte să apuce să se
îmbrace. Bunicul ne povestea despre vremurile când se mergea pe jos la oraş şi pâinea se
cocea acasă. Oamenii erau săraci, dar se pare că mai fericiţi. Mâine dimineaţă mă duc la
magazin să cumpăr lapte, unt, brânză şi pâine proaspătă. Dacă va fi vreme frumoasă, după
amiază vom juca fotbal pe terenul din spatele şcolii. Primăria repară podul peste Dunăre,
iar autobuzele circulă pe un ocol, aşa că drumul spre serviciu durează mai mult decât de
obicei. Vecina noastră cultivă în grădină roşii, ardei, castraveţi şi multe flori; în
fiecare vară ne aduce un coş cu fructe. De ce nu m-ai sunat? Te-am aşteptat în faţa
teatrului aproape o oră. Joi avem o şedinţă despre buget, apoi trebuie să termin raportul
pentru director. Aş vrea să învăţ germana, pentru că anul viitor vom lucra cu o firmă din
Austria. Ştiinţa şi ţara noastră sunt pe primul loc în inima lui.
)" },
{ "de", rodina_jazyka::zapadna, "äöüß", R"(
Gestern Abend sind wir aus den Bergen zurückgekommen, wo wir eine ganze Woche in einer
kleinen Holzhütte verbracht haben. Morgens war der Nebel so dicht, dass wir nicht einmal
das andere Ufer des Flusses sehen konnten. Die Kinder freuten sich auf einen Schneemann,
aber der Schnee schmolz, bevor sie sich anziehen konnten. Großvater erzählte uns von den
Zeiten, als man zu Fuß in die Stadt ging und das Brot zu Hause gebacken wurde. Die Leute
waren arm, aber angeblich glücklicher. Morgen früh gehe ich in den Laden, um Milch, Butter,
Käse und frische Brötchen zu kaufen. Wenn das Wetter schön ist, spielen wir am Nachmittag
Fußball auf dem Platz hinter der Schule. Die Stadt repariert die Brücke über die Donau,
deshalb fahren die Busse eine Umleitung und ich brauche länger zur Arbeit als gewöhnlich.
Unsere Nachbarin züchtet im Garten Tomaten, Paprika, Gurken und viele Blumen; jeden Sommer
bringt sie uns einen Korb Obst. Warum hast du mich nicht angerufen? Ich habe fast eine
Stunde vor dem Theater auf dich gewartet. Am Donnerstag haben wir eine Besprechung über
das Budget, danach muss ich den Bericht für den Geschäftsführer fertigstellen. Übrigens
müssen die Straßen im Winter geräumt werden, und die Größe der Räume ist überraschend.
)" },
{ "fr", rodina_jazyka::zapadna, "àâæçéèêëîïôœùûüÿ", R"(
Hier soir, nous sommes rentrés de la montagne, où nous avons passé une semaine entière dans
un petit chalet en bois. Le matin, le brouillard était si épais que nous ne voyions même
pas l'autre rive de la rivière. Les enfants se réjouissaient de faire un bonhomme de neige,
mais la neige a fondu avant qu'ils aient eu le temps de s'habiller. Grand-père nous
racontait l'époque où l'on allait à pied en ville et où le pain était cuit à la maison.
Les gens étaient pauvres, mais paraît-il plus heureux. Demain matin, j'irai au magasin
acheter du lait, du beurre, du fromage et du pain frais. S'il fait beau, nous jouerons au
football cet après-midi sur le terrain derrière l'école. La ville répare le pont sur la
Seine, les bus font donc un détour et je mets plus de temps que d'habitude pour aller au
travail. Notre voisine cultive dans son jardin des tomates, des poivrons, des concombres et
beaucoup de fleurs ; chaque été, elle nous apporte un panier de fruits. Pourquoi ne m'as-tu
pas appelé ? Je t'ai attendu presque une heure devant le théâtre. Jeudi, nous avons une
réunion sur le budget, puis je dois terminer le rapport pour le directeur. Il faut être
très prudent : la fenêtre de la cuisine est ouverte, et le garçon a reçu une leçon. Ça va
très bien, merci ; à bientôt. Elle préfère le cœur de l'été, les fêtes et les forêts.
)" },
{ "es", rodina_jazyka::zapadna, "áéíñóúü", R"(
Anoche volvimos de la montaña, donde pasamos una semana entera en una pequeña cabaña de
madera. Por la mañana la niebla era tan espesa que ni siquiera veíamos la otra orilla del
río. Los niños estaban ilusionados con hacer un muñeco de nieve, pero la nieve se derritió
antes de que pudieran vestirse. El abuelo nos contaba cómo eran los tiempos en que se iba
a pie a la ciudad y el pan se hacía en casa. La gente era pobre, pero dicen que más feliz.
Mañana por la mañana iré a la tienda a comprar leche, mantequilla, queso y pan recién
hecho. Si hace buen tiempo, por la tarde jugaremos al fútbol en el campo detrás de la
escuela. El ayuntamiento está reparando el puente sobre el río, así que los autobuses dan
un rodeo y tardo más de lo habitual en llegar al trabajo. Nuestra vecina cultiva en su
jardín tomates, pimientos, pepinos y muchas flores; cada verano nos trae una cesta de
fruta. ¿Por qué no me llamaste? Te esperé casi una hora delante del teatro. El jueves
tenemos una reunión sobre el presupuesto y después tengo que terminar el informe para el
director. ¡Qué alegría verte otra vez! También quiero aprender alemán, porque el año que
viene trabajaremos con una empresa de Austria. La canción habla del corazón y la pasión.
)" },
{ "it", rodina_jazyka::zapadna, "àèéìíîòóùú", R"(
Ieri sera siamo tornati dalla montagna, dove abbiamo passato un'intera settimana in una
piccola baita di legno. La mattina la nebbia era così fitta che non vedevamo nemmeno l'altra
riva del fiume. I bambini non vedevano l'ora di fare un pupazzo di neve, ma la neve si è
sciolta prima che facessero in tempo a vestirsi. Il nonno ci raccontava dei tempi in cui si
andava in città a piedi e il pane si faceva in casa. La gente era povera, ma a quanto pare
più felice. Domattina andrò al negozio a comprare latte, burro, formaggio e pane fresco. Se
farà bel tempo, nel pomeriggio giocheremo a calcio nel campo dietro la scuola. Il comune sta
riparando il ponte sul fiume, perciò gli autobus fanno una deviazione e ci metto più del
solito ad arrivare al lavoro. La nostra vicina coltiva nell'orto pomodori, peperoni,
cetrioli e tanti fiori; ogni estate ci porta un cesto di frutta. Perché non mi hai
chiamato? Ti ho aspettato davanti al teatro quasi un'ora. Giovedì abbiamo una riunione sul
bilancio, poi devo finire la relazione per il direttore. È vero che la città è bella, però
c'è troppo traffico. Lunedì andrò là con mio papà, e lui dirà di sì. Qual è la verità?
)" },
{ "pt", rodina_jazyka::zapadna, "áàâãçéêíóôõú", R"(
Ontem à noite voltámos da montanha, onde passámos uma semana inteira numa pequena cabana de
madeira. De manhã o nevoeiro era tão espesso que nem víamos a outra margem do rio. As
crianças estavam ansiosas por fazer um boneco de neve, mas a neve derreteu antes de terem
tempo de se vestir. O avô contava-nos como eram os tempos em que se ia a pé para a cidade e
o pão se cozia em casa. As pessoas eram pobres, mas dizem que mais felizes. Amanhã de manhã
vou à loja comprar leite, manteiga, queijo e pão fresco. Se estiver bom tempo, à tarde
vamos jogar futebol no campo atrás da escola. A câmara está a reparar a ponte sobre o rio,
por isso os autocarros fazem um desvio e demoro mais do que o costume a chegar ao trabalho.
A nossa vizinha cultiva no quintal tomates, pimentos, pepinos e muitas flores; todos os
verões traz-nos um cesto de fruta. Porque é que não me telefonaste? Esperei por ti quase uma
hora em frente do teatro. Na quinta-feira temos uma reunião sobre o orçamento e depois
tenho de acabar o relatório para o diretor. As informações são úteis, e a população das
regiões do interior não está satisfeita com a situação. Não há pão nem feijão.
)" },
{ "nl", rodina_jazyka::zapadna, "áéëèíïóöúü", R"(
Gisteravond zijn we teruggekomen uit de bergen, waar we een hele week in een klein houten
huisje hebben doorgebracht. 's Ochtends was de mist zo dik dat we niet eens de andere oever
van de rivier konden zien. De kinderen verheugden zich op een sneeuwpop, maar de sneeuw
smolt voordat ze zich hadden kunnen aankleden. Opa vertelde ons over de tijd dat je te voet
naar de stad ging en het brood thuis werd gebakken. De mensen waren arm, maar naar verluidt
gelukkiger. Morgenochtend ga ik naar de winkel om melk, boter, kaas en vers brood te kopen.
Als het mooi weer is, spelen we 's middags voetbal op het veld achter de school. De
gemeente repareert de brug over de rivier, dus de bussen rijden om en ik doe er langer over
om op mijn werk te komen. Onze buurvrouw kweekt in haar tuin tomaten, paprika's,
komkommers en veel bloemen; elke zomer brengt ze ons een mand fruit. Waarom heb je me niet
gebeld? Ik heb bijna een uur voor het theater op je gewacht. Op donderdag hebben we een
vergadering over de begroting. Dat is een financiële ramp, zei de coöperatie; de ideeën
zijn geëvalueerd en de reünie is op zondag. Hé, ben je daar? Ja, één moment.
)" },
{ "en", rodina_jazyka::zapadna, "éèïëç", R"(
Last night we came back from the mountains, where we had spent a whole week in a small
wooden cabin. In the morning the fog was so thick that we could not even see the other bank
of the river. The children were looking forward to building a snowman, but the snow melted
before they had time to get dressed. Grandfather told us about the days when people walked
to town and baked their own bread at home. People were poor, but supposedly happier.
Tomorrow morning I will go to the shop to buy milk, butter, cheese and fresh bread. If the
weather is nice, we will play football in the afternoon on the field behind the school.
The council is repairing the bridge over the river, so the buses are taking a detour and it
takes me longer than usual to get to work. Our neighbour grows tomatoes, peppers, cucumbers
and lots of flowers in her garden; every summer she brings us a basket of fruit. Why did
you not call me? I waited for you in front of the theatre for almost an hour. On Thursday
we have a meeting about the budget, and then I have to finish the report for the director.
The café serves a naïve but charming menu; the tickets cost £12 or €15 each.
)" },
{ "ru", rodina_jazyka::cyrilika, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", R"(
Вчера вечером мы вернулись с гор, где провели целую неделю в маленьком деревянном домике.
Утром туман был таким густым, что мы не видели даже другого берега реки. Дети радовались
снеговику, но снег растаял раньше, чем они успели одеться. Дедушка рассказывал нам о
временах, когда в город ходили пешком, а хлеб пекли дома. Люди были бедными, но, говорят,
счастливее. Завтра утром я пойду в магазин купить молоко, масло, сыр и свежий хлеб. Если
будет хорошая погода, после обеда мы сыграем в футбол на поле за школой. Город ремонтирует
мост через реку, поэтому автобусы ходят в объезд, и я добираюсь до работы дольше обычного.
Наша соседка выращивает в саду помидоры, перец, огурцы и много цветов; каждое лето она
приносит нам корзину фруктов. Почему ты мне не позвонил? Я ждал тебя у театра почти час.
В четверг у нас совещание о бюджете, а потом мне нужно закончить отчёт для директора. Я
хотел бы выучить немецкий язык, потому что в следующем году мы будем работать с фирмой из
Австрии. Щука плавала в озере, а ёжик шуршал в траве. Съешь же ещё этих мягких булок.
)" },
{ "uk", rodina_jazyka::cyrilika, "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", R"(
Учора ввечері ми повернулися з гір, де провели цілий тиждень у маленькому дерев'яному
будиночку. Зранку туман був такий густий, що ми не бачили навіть іншого берега річки. Діти
раділи сніговикові, але сніг розтанув раніше, ніж вони встигли одягнутися. Дідусь
розповідав нам про часи, коли до міста ходили пішки, а хліб пекли вдома. Люди були бідні,
але, кажуть, щасливіші. Завтра вранці я піду до крамниці купити молоко, масло, сир і
свіжий хліб. Якщо буде гарна погода, після обіду ми зіграємо у футбол на полі за школою.
Місто ремонтує міст через річку, тому автобуси їздять в об'їзд, і я добираюся до роботи
довше, ніж зазвичай. Наша сусідка вирощує в садку помідори, перець, огірки та багато
квітів; щоліта вона приносить нам кошик фруктів. Чому ти мені не зателефонував? Я чекав
на тебе біля театру майже годину. У четвер у нас нарада щодо бюджету, а потім мені треба
закінчити звіт для директора. Їжак ґрунтовно шукав їжу, а єнот дивився з дерева. Європа
та Україна співпрацюють у багатьох галузях.
)" },
{ "bg", rodina_jazyka::cyrilika, "абвгдежзийклмнопрстуфхцчшщъьюя", R"(
Снощи се върнахме от планината, където прекарахме цяла седмица в малка дървена хижа.
Сутринта мъглата беше толкова гъста, че не виждахме дори другия бряг на реката. Децата се
радваха на снежния човек, но снегът се стопи, преди да успеят да се облекат. Дядо ни
разказваше за времената, когато до града се ходеше пеша, а хлябът се печеше вкъщи. Хората
бяха бедни, но уж по-щастливи. Утре сутрин ще отида до магазина да купя мляко, масло,
сирене и пресен хляб. Ако времето е хубаво, следобед ще играем футбол на игрището зад
училището. Общината ремонтира моста над реката, затова автобусите минават по обходен път
и пътувам до работа по-дълго от обикновено. Нашата съседка отглежда в градината домати,
чушки, краставици и много цветя; всяко лято ни носи кошница с плодове. Защо не ми се
обади? Чаках те пред театъра почти един час. В четвъртък имаме среща за бюджета, а след
това трябва да завърша доклада за директора. Щастието е в малките неща, казваше баба ми.
)" },
{ "sr", rodina_jazyka::cyrilika, "абвгдђежзијклљмнњопрстћуфхцчџш", R"(
Синоћ смо се вратили са планине, где смо провели целу недељу у малој дрвеној колиби. Ујутру
је магла била толико густа да нисмо видели ни другу обалу реке. Деца су се радовала
снешку, али снег се отопио пре него што су стигла да се обуку. Деда нам је причао о
временима када се у град ишло пешке, а хлеб се пекао код куће. Људи су били сиромашни, али
наводно срећнији. Сутра ујутру идем у продавницу да купим млеко, путер, сир и свеж хлеб.
Ако буде лепо време, поподне ћемо играти фудбал на игралишту иза школе. Град поправља мост
преко реке, па аутобуси иду обилазницом и до посла ми треба дуже него обично. Наша
комшиница у башти гаји парадајз, паприку, краставце и много цвећа; сваког лета нам донесе
корпу воћа. Зашто ме ниси позвао? Чекао сам те испред позоришта скоро сат времена. У
четвртак имамо састанак о буџету, а затим морам да завршим извештај за директора. Ђак је
журио у школу, а џеп му је био пун ораха. Љубав и њежност су важне.
)" },
// Languages whose pages the viewer does not convert: known here only so that their text is
// recognised as theirs, and left as it is, instead of passing for one of the languages above.
{ "tr", rodina_jazyka::ina, "çğıöşüâîû", R"(
Dün akşam dağlardan döndük, orada küçük ahşap bir kulübede koca bir hafta geçirdik. Sabah
sis o kadar yoğundu ki nehrin öbür kıyısını bile göremiyorduk. Çocuklar kardan adam yapmayı
dört gözle bekliyordu, ama kar onlar giyinmeye fırsat bulamadan eridi. Dedem bize şehre
yürüyerek gidilen ve ekmeğin evde pişirildiği zamanları anlatırdı. İnsanlar fakirdi ama
söylenene göre daha mutluydu. Yarın sabah süt, tereyağı, peynir ve taze ekmek almak için
markete gideceğim. Hava güzel olursa öğleden sonra okulun arkasındaki sahada futbol
oynayacağız. Belediye nehrin üzerindeki köprüyü onarıyor, bu yüzden otobüsler başka yoldan
gidiyor ve işe her zamankinden geç varıyorum. Komşumuz bahçesinde domates, biber, salatalık
ve bir sürü çiçek yetiştiriyor; her yaz bize bir sepet meyve getiriyor. Neden beni
aramadın? Tiyatronun önünde neredeyse bir saat seni bekledim. Perşembe günü bütçe
hakkında bir toplantımız var, sonra müdür için raporu bitirmem gerekiyor.
)" },
{ "lt", rodina_jazyka::ina, "ąčęėįšųūž", R"(
Vakar vakare grįžome iš kalnų, kur visą savaitę praleidome mažame mediniame namelyje. Ryte
rūkas buvo toks tirštas, kad nematėme net kito upės kranto. Vaikai džiaugėsi sniego senio
laukdami, bet sniegas ištirpo anksčiau, nei jie spėjo apsirengti. Senelis mums pasakojo
apie laikus, kai į miestą eidavo pėsčiomis, o duoną kepdavo namuose. Žmonės buvo vargšai,
bet sako, kad laimingesni. Rytoj ryte eisiu į parduotuvę nusipirkti pieno, sviesto, sūrio
ir šviežios duonos. Jei bus graži diena, po pietų žaisime futbolą aikštėje už mokyklos.
Miestas remontuoja tiltą per upę, todėl autobusai važiuoja aplinkkeliu ir į darbą keliauju
ilgiau nei įprastai. Mūsų kaimynė darže augina pomidorus, paprikas, agurkus ir daug gėlių;
kiekvieną vasarą ji atneša mums krepšį vaisių. Kodėl man nepaskambinai? Laukiau tavęs
prie teatro beveik valandą. Ketvirtadienį turime susirinkimą dėl biudžeto.
)" },
{ "el", rodina_jazyka::ina, "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ", R"(
Χθες το βράδυ γυρίσαμε από τα βουνά, όπου περάσαμε μια ολόκληρη εβδομάδα σε ένα μικρό
ξύλινο σπιτάκι. Το πρωί η ομίχλη ήταν τόσο πυκνή που δεν βλέπαμε ούτε την άλλη όχθη του
ποταμού. Τα παιδιά χαίρονταν για τον χιονάνθρωπο, αλλά το χιόνι έλιωσε πριν προλάβουν να
ντυθούν. Ο παππούς μάς έλεγε για τα χρόνια που πήγαιναν με τα πόδια στην πόλη και το ψωμί
το έψηναν στο σπίτι. Οι άνθρωποι ήταν φτωχοί, αλλά λένε πιο ευτυχισμένοι. Αύριο το πρωί θα
πάω στο μαγαζί να αγοράσω γάλα, βούτυρο, τυρί και φρέσκο ψωμί. Αν ο καιρός είναι καλός, το
απόγευμα θα παίξουμε ποδόσφαιρο στο γήπεδο πίσω από το σχολείο. Γιατί δεν μου τηλεφώνησες;
Σε περίμενα μπροστά στο θέατρο σχεδόν μία ώρα.
)" },
{ "he", rodina_jazyka::ina, "אבגדהוזחטיכךלמםנןסעפףצץקרשת", R"(
אתמול בערב חזרנו מההרים, שם בילינו שבוע שלם בבקתת עץ קטנה. בבוקר הערפל היה כל כך סמיך
שלא ראינו אפילו את הגדה השנייה של הנהר. הילדים שמחו לבנות איש שלג, אבל השלג נמס לפני
שהספיקו להתלבש. סבא סיפר לנו על הימים שבהם הלכו ברגל לעיר ואפו את הלחם בבית. האנשים היו
עניים, אבל אומרים שמאושרים יותר. מחר בבוקר אלך לחנות לקנות חלב, חמאה, גבינה ולחם טרי. אם
מזג האוויר יהיה יפה, אחר הצהריים נשחק כדורגל במגרש מאחורי בית הספר. למה לא התקשרת אליי?
חיכיתי לך מול התיאטרון כמעט שעה. ביום חמישי יש לנו ישיבה על התקציב.
)" },
};
// clang-format on

const std::size_t pocet_jazykov = sizeof texty_jazykov / sizeof texty_jazykov[0];
