-- Makes a UTF8 database sort its texts as Latvians do: Ā after A, not after Z.

CREATE COLLATION LV FOR UTF8 FROM UNICODE 'LOCALE=lv_LV';
ALTER CHARACTER SET UTF8 SET DEFAULT COLLATION LV;
