-- Gives every table its generator, <table>GEN, and a trigger that fills an empty ISN from it. Keys
-- begin above 10: the lower ones mean "not chosen".

SET TERM ^ ;

EXECUTE BLOCK AS
DECLARE NAME VARCHAR(31);
BEGIN
  FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 INTO :NAME DO
  BEGIN
    EXECUTE STATEMENT 'CREATE SEQUENCE ' || NAME || 'GEN START WITH 10';
    EXECUTE STATEMENT
      'CREATE TRIGGER ' || NAME || '_KEY FOR ' || NAME || ' BEFORE INSERT AS BEGIN ' ||
      'IF (NEW.ISN IS NULL) THEN NEW.ISN = GEN_ID(' || NAME || 'GEN, 1); END';
  END
END^
